// How one card or page gives way to the next, in the direction of the player's last swipe.
#pragma once

#include "engine/core/component.h"

namespace vellora::sweep {

// The newcomer starts this long after the other, and then takes this long.
inline constexpr float kDelay = 0.1f;
inline constexpr float kSeconds = 0.75f;

void Out(Target leaving);
void In(Target entering);

// Uses up a swipe that has just ended: 1 asks for the next, -1 for the previous, 0 when there was none.
int TakeSwipe();
// Makes the next sweep run as if the player had swiped that way.
void Aim(int step);

}  // namespace vellora::sweep
