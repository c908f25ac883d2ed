// UNBUILT
// The collection page: worlds, characters, pets and boosts, each on a tab.
#pragma once

#include "game/screens/controller/base_hud_screen.h"

namespace vellora {

class HudCharacterShop : public BaseHUDScreen {
 public:
  enum class Tag { World, Zezeza, Felix, Boost, None };

  void InitShop(Tag tag);
  void SwitchTag(Tag tag, bool playEffect);

  Tag _tag = Tag::None;
  Tag _prevTag = Tag::World;
};

}  // namespace vellora
