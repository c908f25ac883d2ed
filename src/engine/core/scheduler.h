// Keeps the running routines and resumes those whose wait is over. For the engine's own use.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class Scheduler {
 public:
  enum class Moment { Frame, Step, EndOfFrame };

  static RoutineHandle Start(Component& owner, Routine routine, bool outlastsActivity);
  // Its delayed and repeating calls go on.
  static void StopRoutinesOf(Component& owner);
  static void Resume(Moment moment);
  static void Reset();

 private:
  static void Drive(RoutineTask& task);
};

}  // namespace vellora
