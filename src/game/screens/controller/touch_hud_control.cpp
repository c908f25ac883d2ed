/*
 * Turns the primary touch into a sideways swipe value, once a frame. A touch that begins above the
 * bottom band starts a drag, and each later frame adds a quarter of its movement to _offsetMove,
 * so 40 units add 10. Outside a drag, the release frame included, the value shrinks by a tenth per
 * frame (10, 9, 8.1) and snaps to 0 once below 3.
 */
#include "game/screens/controller/touch_hud_control.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/io/nrbf.h"
#include "game/run/camera/camera_control.h"
#include "game/screens/common/primary_touch.h"

namespace vellora {
namespace {

using TouchState = CameraControl::TouchState;
using Direction = CameraControl::DirectionScroll;

constexpr float kBottomBand = 200;  // the tab bar and the buttons above it start no swipe
constexpr float kDragShare = 0.25f;
constexpr float kDecay = 0.9f;
constexpr float kRestBelow = 3;

}  // namespace

void TouchHudControl::OnCreated() { Instance = this; }

void TouchHudControl::OnAfterFrame() {
  const Touch* touch = PrimaryTouch();
  // Without a touch the last x is reused, so a drag whose touch has vanished ends with a movement
  // of 0 instead of a jump.
  const Vec2 pointer = touch ? touch->position / Screen::PixelScale() : Vec2(_touchDragX, 0);
  if (_touchState != TouchState::TOUCH_DRAG && touch && touch->phase == TouchPhase::Began && pointer.y > kBottomBand) {
    _touchState = TouchState::TOUCH_DRAG;
    _directionScroll = Direction::SCROLL_NONE;
    _touchDragX = pointer.x;
  }
  if (_touchState == TouchState::TOUCH_DRAG) {
    _offsetDragX = pointer.x - _touchDragX;
    _touchDragX = pointer.x;
    _offsetMove += _offsetDragX * kDragShare;
    if (_offsetDragX != 0) _directionScroll = _offsetDragX < 0 ? Direction::SCROLL_LEFT : Direction::SCROLL_RIGHT;
    if (!touch || touch->IsOver()) _touchState = TouchState::TOUCH_UP;
  }
  if (_touchState != TouchState::TOUCH_DRAG)
    _offsetMove = std::abs(_offsetMove) < kRestBelow ? 0 : _offsetMove * kDecay;
}

}  // namespace vellora
