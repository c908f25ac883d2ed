// The consent screen, shown at the end of start-up until the player has accepted it once.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace vellora {

namespace ui {
class Group;
class Image;
class Text;
}  // namespace ui

class GDPRControl : public Component {
 public:
  static inline Ref<GDPRControl> instance;

  // Takes over the loading screen's picture and version text.
  void PlayIn(const ui::Image& background, const std::string& version);
  void Hide();
  void PlayOut();
  void OnClickTermOfSerivce();
  void OnClickPrivacyPolicy();
  void OnLoginFacebook();

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFrame() override;

 private:
  Ref<Object> _loginFBBtn;
  Ref<ui::Image> _imgBg;
  Ref<ui::Text> _version;
  Ref<ui::Group> _canvasGroup;
};

}  // namespace vellora
