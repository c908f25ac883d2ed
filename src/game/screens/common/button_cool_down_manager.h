// A countdown ring. A short tap anywhere is reported to its owner, and holding a finger down triples its speed.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

// Marks an image under the manager as one of the ring's fills.
class ButtonCoolDown : public Component {
 public:
  void SetFill(float amount);
};

class ButtonCoolDownManager : public Component {
 public:
  static constexpr int kFillUp = 0, kDrain = 1;

  void SetStartTime(float time, int fillMode);
  // Advances the countdown by `time` seconds.
  void SetTimer(float time);
  bool IsComplete() const { return _timer >= _timeFill; }
  bool CanTouch() const { return canTouch; }
  void SetTouch(bool touch) { canTouch = touch; }
  void Stop() { _isStart = false; }
  void Reset();

  bool _disableCountDown = false;
  bool canTouch = false;  // a short tap that the owner has not consumed yet

 protected:
  void Bind(Binder& bind) override;
  void OnFrame() override;

 private:
  enum class Hold { Idle, Pressed, Holding };

  void ReadPointer();
  void ShowFill(float amount);

  float _timer = 0.0f;
  float _timeFill = 0.0f;
  float _timeHold = 0.0f;
  Hold _stateHold = Hold::Idle;
  bool _isStart = false;
  int _fillMode = kDrain;
};

}  // namespace vellora
