// The banners of a run. The queue (EffectInstantGame) moves them; each knows only how to fill itself in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class EffectInstant : public Component {
 public:
  Ref<ui::Text> _txtUnlock;  // a banner may have none

 protected:
  void Bind(Binder& bind) override;
};

// A line of text.
class EffectUnlock : public EffectInstant {};

// Announces the second world.
class EffectUnlockMap : public EffectInstant {};

// Announces a harder mode.
class EffectUnlockMode : public EffectInstant {
 public:
  // `mode` is a SaveGame::TypeDifficult.
  void Init(int mode);

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Text> _mode;
  Ref<ui::Image> _icon;
  std::vector<std::string> _modeNames, _spriteIcon;  // for Hard and Insane
};

// The distance still to run for the day's chest.
class EffectDailyChallenge : public EffectInstant {
 public:
  void Init();
  void UpdateValue(double dist, float val);

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Image> _coolDown, _icon;
  std::vector<std::string> _spriteIcon;
};

// The next friend to beat, and the score still missing.
class EffectFriendChallenge : public EffectInstant {
 public:
  // `index` is a position in the friends list.
  void InitFriend(int index);
  void ShowGap(double scoreToBeat);

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Image> _avatar;
  Ref<ui::Text> _score, _name;
  std::string _icon;
  std::string _rivalFolder;  // holds the made-up rivals' pictures, named after their ids
  RoutineHandle _download;
};

}  // namespace vellora
