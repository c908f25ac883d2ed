// Where and how a flat picture of a character is placed. It has no behaviour.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class HudCharacterModel : public Component {
 public:
  Ref<ui::Rect> Rect, characterModel;
  Ref<ui::Image> characterBody, ColorModel;
  int indexChar = 0;
  std::vector<std::string> ListSkin;
  Vec3 _pos{0.0f};
  Vec3 _scale{1.0f};
};

}  // namespace vellora
