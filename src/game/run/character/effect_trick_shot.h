// The banner that pops up with a trick shot's name and points.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace vellora {

namespace ui {
class Group;
class Text;
}  // namespace ui

class EffectTrickShot : public Component {
 public:
  static inline Ref<EffectTrickShot> _this;

  void PlayAnim(const std::string& text);
  // Readies the banner's pictures at the sizes that its pop passes through, under the loading screen.
  void Rehearse();

  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  Ref<ui::Group> _banner;
  Ref<ui::Text> Text;
};

}  // namespace vellora
