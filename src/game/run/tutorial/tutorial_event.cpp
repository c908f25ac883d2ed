/*
 * Turns the step name set on a trigger in the scene into the enum value that StartStep takes.
 */
#include "game/run/tutorial/tutorial_event.h"

#include "engine/core/binder.h"

namespace vellora {

void TutorialEvent::Bind(Binder& bind) {
  using enum save::StateTutorial;
  // MoveRightEnd is listed although it is never the current step, because a trigger has to name it
  // to end the MoveRight hold.
  bind.Choice("step", StateTutorial,
              {{"Begin", Begin},
               {"Jump1", Jump1},
               {"Jump2", Jump2},
               {"MoveRight", MoveRight},
               {"MoveRightEnd", MoveRightEnd},
               {"TurnLeftAtPlatform", TurnLeftAtPlatform},
               {"TurnRightAtPlatform", TurnRightAtPlatform},
               {"Jump3", Jump3},
               {"TrophyText", TrophyText},
               {"Complete", Complete}});
}

}  // namespace vellora
