/*
 * Counts `_timer` up to the time given to SetStartTime and shows the share on all ButtonCoolDown
 * images below its owner. OnFrame reads the touch before it advances the time, since a hold
 * decides the speed.
 */
#include "game/screens/common/button_cool_down_manager.h"

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/ui/widgets.h"
#include "game/screens/common/primary_touch.h"

namespace vellora {
namespace {

constexpr float kHoldSeconds = 0.15f;
constexpr float kHeldSpeed = 3.0f;

}  // namespace

void ButtonCoolDown::SetFill(float amount) { Owner().Require<ui::Image>().SetFill(amount); }

void ButtonCoolDownManager::Bind(Binder& bind) { bind.Field("disableCountDown", _disableCountDown); }

void ButtonCoolDownManager::SetStartTime(float time, int fillMode) {
  _timeHold = 0;
  _stateHold = Hold::Idle;
  _isStart = true;
  _timer = 0;
  _timeFill = time;
  _fillMode = fillMode;
  canTouch = false;
  // The mode's value is also the first fill: 1 starts a draining ring full, 0 starts a filling one
  // empty.
  ShowFill(static_cast<float>(fillMode));
}

void ButtonCoolDownManager::SetTimer(float time) {
  _timer += time;
  // Testing for the end first avoids a division by a time of 0. One second of four shows 0.75 when
  // draining, 0.25 when filling.
  const float elapsed = IsComplete() ? 1.0f : Clamp01(_timer / _timeFill);
  ShowFill(_fillMode == kDrain ? 1 - elapsed : elapsed);
  if (IsComplete()) _isStart = false;
}

void ButtonCoolDownManager::Reset() {
  _isStart = false;
  _stateHold = Hold::Idle;
}

void ButtonCoolDownManager::OnFrame() {
  if (!_isStart) return;
  ReadPointer();
  if (!_disableCountDown) SetTimer(Time::Delta() * (_stateHold == Hold::Holding ? kHeldSpeed : 1.0f));
}

void ButtonCoolDownManager::ReadPointer() {
  const Touch* touch = PrimaryTouch();
  if (!touch) return;
  if (touch->phase == TouchPhase::Began) {
    _timeHold = 0;
    _stateHold = Hold::Pressed;
    canTouch = false;
  } else if (touch->IsOver()) {
    // A press that has become a hold is no tap.
    if (_stateHold == Hold::Pressed) canTouch = true;
    _stateHold = Hold::Idle;
  } else if (_stateHold == Hold::Pressed) {
    _timeHold += Time::Delta();
    if (_timeHold >= kHoldSeconds) _stateHold = Hold::Holding;
  }
}

void ButtonCoolDownManager::ShowFill(float amount) {
  for (ButtonCoolDown* ring : Owner().GetAllInChildren<ButtonCoolDown>()) ring->SetFill(amount);
}

}  // namespace vellora
