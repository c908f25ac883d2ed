// A looping tap hint, a hand that presses and a circle that spreads. It plays in real time while it is active.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class AnimHint : public Component {
 protected:
  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void PlayCycle();

  Ref<Object> _circle, _hand;
};

}  // namespace vellora
