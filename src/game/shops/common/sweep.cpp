/*
 * Moves one card out and the next in along the player's last swipe, whose direction is kept in the
 * touch control. TakeSwipe reads a finished swipe, and Aim sets the direction for buttons.
 */
#include "game/shops/common/sweep.h"

#include "game/screens/common/fades.h"
#include "game/screens/controller/touch_hud_control.h"

namespace vellora::sweep {
namespace {

using Direction = CameraControl::DirectionScroll;

constexpr float kOutSeconds = 0.5f;
constexpr float kOutTravel = 105;
constexpr float kInTravel = 300;
constexpr float kLeastSwipe = 10;

float Heading() { return TouchHudControl::Instance->_directionScroll == Direction::SCROLL_RIGHT ? 1 : -1; }

}  // namespace

// After a swipe to the right the old card drifts to 105, while the new one starts at -300 and
// comes to rest at 0.
void Out(Target leaving) {
  FadeOut(leaving, kOutSeconds);
  Tween::LocalMoveX(leaving, Heading() * kOutTravel, kOutSeconds);
}

void In(Target entering) {
  // Has to come first, as the alpha and the position set below would otherwise be undone.
  ShowAtRest(entering);
  entering->MoveToLast();
  SetAlpha(entering, 0);
  PlaceAtX(entering, -Heading() * kInTravel);
  FadeTo(entering, 1, kSeconds).Ease(Ease::OutQuart);
  Tween::LocalMoveX(entering, 0, kSeconds).Ease(Ease::OutQuart);
}

int TakeSwipe() {
  TouchHudControl& touch = *TouchHudControl::Instance;
  if (touch._touchState != CameraControl::TouchState::TOUCH_UP || std::abs(touch._offsetMove) <= kLeastSwipe) return 0;
  // Zeroing the offset keeps one swipe from turning a page on every frame. An offset of -40 gives
  // 1, and 40 gives -1.
  return std::exchange(touch._offsetMove, 0.0f) < 0 ? 1 : -1;
}

void Aim(int step) {
  TouchHudControl::Instance->_directionScroll = step > 0 ? Direction::SCROLL_LEFT : Direction::SCROLL_RIGHT;
}

}  // namespace vellora::sweep
