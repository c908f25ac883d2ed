// The three panels of the Setting tab. Each creates its page when it is first shown, and enters it every time.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class HudChallenges;
class HudSetting;
class HudTopRun;

class Tag_Challenge : public Component {
 public:
  void Load();

 private:
  Ref<HudChallenges> _hud;
};

class Tag_TopRun : public Component {
 public:
  void Load();

 private:
  Ref<HudTopRun> _hud;
};

class Tag_Setting : public Component {
 public:
  void Load();

 private:
  Ref<HudSetting> _hud;
};

}  // namespace vellora
