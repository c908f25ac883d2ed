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
  // The remote address when it is a web page, else the copy that ships with the game.
  void OpenPage(const char* remoteKey, const char* shippedPage);
  void ShowUnopened(const std::string& address);

  Ref<Object> _loginFBBtn;
  Ref<Object> _unopened;
  Ref<ui::Text> _unopenedText;
  Ref<ui::Image> _imgBg;
  Ref<ui::Text> _version;
  Ref<ui::Group> _canvasGroup;
};

}  // namespace vellora
