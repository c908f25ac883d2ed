// Hands its object back to the road pool a while after it appears, shrinking it away first.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class ReturnToPool : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnabled() override;

  float DelayReturn() const { return _delayReturn; }
  void SetDelayReturn(float seconds) { _delayReturn = seconds; }

  float _delayReturn = 0;   // from appearing to being back
  float timeEffect = 0.8f;  // of which the shrinking takes this long

 private:
  Routine ShrinkAndReturn();
};

}  // namespace vellora
