// Turns fingers into the runner's steering and jumps: hold a half of the screen to steer that
// way, press the other half straight after it to jump.
#pragma once

#include "engine/core/component.h"

namespace vellora {

struct Touch;

class TouchControl : public Component {
 public:
  static inline Ref<TouchControl> _this;
  static constexpr int DefaultTouchId = -255;  // marks a half that no finger holds

  bool IsCanTouch = true;
  int LastFingerLeftId = DefaultTouchId;
  int LastFingerRightId = DefaultTouchId;

  void Respawn();
  void UpdateTouch();
  void SetTouchControlCanTouch(bool canTouch);

  void OnCreated() override;

 private:
  enum class JumpWindow { Closed, Open, Jumped };

  void CatchUp();
  void OnPointerDown(const Touch& touch);
  void OnPointerUp(const Touch& touch);
  void ReleaseLeft();
  void ReleaseRight();
  void EndJump();
  bool HoldsLeft() const { return LastFingerLeftId != DefaultTouchId; }
  bool HoldsRight() const { return LastFingerRightId != DefaultTouchId; }

  float _timeDelayTouch = 0;
  JumpWindow _touchState = JumpWindow::Closed;
};

}  // namespace vellora
