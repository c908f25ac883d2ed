/*
 * Turns the current touches into calls on the runner each time UpdateTouch runs. Each half of the
 * screen remembers the finger that claimed it: a press on a free half starts steering, and the
 * lift of that finger ends it. Claiming one half opens a short window, and claiming the other
 * within it makes a jump. After a jump, presses are ignored until the right half is free again.
 */
#include "game/run/input/touch_control.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/run/runner/main_character.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {
namespace {

// Presses this near the bottom edge are for the boost buttons.
constexpr float kBottomBand = 150;
// A press on the other half within this time is a jump.
constexpr float kJumpWindow = 0.2f;

bool IsInterrupted() {
  const HudController& hud = *HudController::Instance;
  return hud._isPauseGame || hud.IsDialogShown() || !MainCharacter::_this->_isCanControl;
}

bool IsDown(int finger) {
  return std::ranges::any_of(Input::Touches(), [finger](const Touch& touch) { return touch.id == finger; });
}

}  // namespace

void TouchControl::OnCreated() { _this = this; }

// Forgets the fingers without telling the runner. One that still rests on the screen claims its
// half anew.
void TouchControl::Respawn() {
  _timeDelayTouch = 0;
  _touchState = JumpWindow::Closed;
  LastFingerLeftId = LastFingerRightId = DefaultTouchId;
}

void TouchControl::UpdateTouch() {
  if (!IsCanTouch || IsInterrupted()) return;
  CatchUp();
  for (const Touch& touch : Input::Touches()) {
    // A resting finger counts as a press, so one held down while control was off steers again
    // without being lifted.
    const bool presses = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Stationary;
    if (touch.IsOver()) {
      OnPointerUp(touch);
    } else if (presses && _touchState != JumpWindow::Jumped && touch.position.y >= kBottomBand * Screen::PixelScale()) {
      OnPointerDown(touch);
    }
  }
  if (_touchState == JumpWindow::Open) {
    _timeDelayTouch += Time::Delta();
    // The update that opens the window counts too: at 0.02 s a frame it closes after about ten
    // updates.
    if (_timeDelayTouch >= kJumpWindow) _touchState = JumpWindow::Closed;
  }
}

// A finger may have lifted while the run was interrupted. The runner must not steer on without it.
void TouchControl::CatchUp() {
  if (HoldsLeft() && !IsDown(LastFingerLeftId)) ReleaseLeft();
  if (HoldsRight() && !IsDown(LastFingerRightId)) ReleaseRight();
}

void TouchControl::OnPointerDown(const Touch& touch) {
  MainCharacter& runner = *MainCharacter::_this;
  const int middle = Screen::Width() / 2;
  const bool left = touch.position.x <= static_cast<float>(middle);
  int& finger = left ? LastFingerLeftId : LastFingerRightId;
  // A held half ignores other fingers, and also its own finger, which comes here again on each
  // update while it rests.
  if (finger != DefaultTouchId) return;
  finger = touch.id;
  left ? runner.TouchLeftBegin() : runner.TouchRightBegin();

  if (!HoldsLeft() || !HoldsRight()) {
    _timeDelayTouch = 0;
    // A second half claimed after the window has closed gets no jump; its steering simply begins
    // as well.
    _touchState = JumpWindow::Open;
  } else if (_touchState == JumpWindow::Open) {
    runner.Jump();
    // Steering ends but both halves stay claimed, so the resting fingers cannot start it again.
    runner.TouchLeftEnd();
    runner.TouchRightEnd();
    _touchState = JumpWindow::Jumped;
  }
}

// A finger that slid across the middle may hold both halves.
void TouchControl::OnPointerUp(const Touch& touch) {
  if (touch.id == LastFingerLeftId) ReleaseLeft();
  if (touch.id == LastFingerRightId) ReleaseRight();
}

void TouchControl::ReleaseLeft() {
  MainCharacter::_this->TouchLeftEnd();
  LastFingerLeftId = DefaultTouchId;
  EndJump();
}

void TouchControl::ReleaseRight() {
  MainCharacter::_this->TouchRightEnd();
  LastFingerRightId = DefaultTouchId;
  EndJump();
}

void TouchControl::EndJump() {
  MainCharacter::_this->JumpEnd();
  if (!HoldsRight()) _touchState = JumpWindow::Closed;
}

void TouchControl::SetTouchControlCanTouch(bool canTouch) {
  IsCanTouch = canTouch;
  // UpdateTouch returns early from now on and would miss the fingers lifting, so both halves are
  // let go here.
  if (canTouch) return;
  if (HoldsLeft()) ReleaseLeft();
  if (HoldsRight()) ReleaseRight();
}

}  // namespace vellora
