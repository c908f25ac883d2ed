// One day of the reward calendar.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class DayReward : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<ui::Image> _frame, _icon, _boxNumber;
  Ref<Object> _check, _dark;
  Ref<Object> _sellect;  // not every cell has one
  Ref<ui::Text> _value;
  Ref<ui::Button> _btClame;

 private:
  void OnButtonClame(int day);
};

}  // namespace vellora
