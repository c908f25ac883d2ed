// Repeats the step of an arrow button while it is held: three times ever faster, then on every frame.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace vellora {

class HoldRepeat {
 public:
  void Press(Component& owner, std::function<void()> step);
  void Release(Component& owner);

 private:
  RoutineHandle _repeating;
};

}  // namespace vellora
