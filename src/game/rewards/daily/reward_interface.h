// One day of the daily quest's board.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

// Shows a single day, given by its index, and refreshes its own ring from a routine when that day
// is today and still open.
class RewardInterface : public Component {
 public:
  void ConfigValue(int day);
  void UpdatePercentTime(double minutesLeft);

  void Bind(Binder& bind) override;

 private:
  Routine UpdateTimeCoolDown();

  Ref<ui::Text> _strDay;
  Ref<Object> _imgToDay5, _imgToDay, _strDecs, _check;
  Ref<ui::Image> _iconBoard, _icon, _coolDown;
};

}  // namespace vellora
