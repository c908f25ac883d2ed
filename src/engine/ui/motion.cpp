/*
 * Counts time in Arrange and turns it in Adjust into a shift, turn, scale and fade of the look,
 * which DrawTree also hands down to the children.
 */
#include "engine/ui/motion.h"

#include "engine/core/binder.h"
#include "engine/core/time.h"

namespace vellora::ui {

void Motion::Bind(Binder& bind) {
  bind.Field("spin", _spin);
  bind.Field("pulse", _pulse);
  bind.Field("bob", _bob);
  bind.Field("sway", _sway);
  bind.Field("blink", _blink);
  bind.Field("period", _period);
  if (_period <= 0) bind.Fail("the period must be above 0");
}

void Motion::Arrange() { _time += Time::RealDelta(); }

void Motion::Adjust(Look& look) const {
  const float wave = std::sin(2 * kPi * std::fmod(_time / _period, 1.0));
  const float angle = std::fmod(_time * _spin, 360.0) + _sway * wave;
  look.placement = look.placement * Placement::From({0, _bob * wave}, angle, Vec2(1 + _pulse * wave));
  // With a blink of 1, alpha is untouched at wave 1 and 0 at wave -1.
  look.tint.a *= 1 - _blink * (1 - wave) / 2;
}

}  // namespace vellora::ui
