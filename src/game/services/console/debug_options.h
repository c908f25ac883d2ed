// The cheats and switches that the debug console lists. They change the save in memory only.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/core/signal.h"

namespace vellora {

// Describes the console's options as data, so that one piece of drawing code can serve them all.
// The variant in an Option tells which kind of control it needs, and pointers to members let the
// table be a constant that names no object. Whoever draws the table applies those pointers to an
// instance such as Current().
class DebugOptions {
 public:
  struct NumberRangeAttribute {
    int Min, Max;
  };
  using Action = void (DebugOptions::*)();
  struct Number {
    int DebugOptions::*value;
    NumberRangeAttribute range;
    int Increment = 1;
  };
  // The value is there to be read for display. A change goes through set, which stores it and also
  // applies it.
  struct Switch {
    bool DebugOptions::*value;
    void (DebugOptions::*set)(bool);
  };
  struct Option {
    const char* Category;
    int SortPriority;
    const char* Name;
    std::variant<Action, Number, Switch> control;
  };

  static DebugOptions& Current();
  // By category, and within one by priority.
  static std::span<const Option> Options();

  void UnLockSpecialEvent();
  void UnlockAllCharacter();
  void ResetSpecialEvent();
  void AddChestRun();
  void UnlockAllRelic();
  void LockAllRelic();
  void UnlockRelic();
  void UnlockIceMan();
  void GetUserData();
  void Skiptutorial();
  void AddCoin();
  void AddStar();
  void StartTestAds() {}
  void ShowRatingPopup();
  void MainCameEnable(bool enable);
  void ShadowCameEnable(bool enable);
  void EmptyCameEnable(bool enable);

  void OnPropertyChanged(const std::string& name) { PropertyChanged(*this, name); }

  Signal<DebugOptions&, const std::string&> PropertyChanged;
  // Here -1 means that no relic is chosen, and UnlockRelic then does nothing.
  int _relicId = -1;
  bool _MainCameEnable = true;
  bool _ShadowCameEnable = true;
  bool _EmptyCameEnable = false;
};

}  // namespace vellora
