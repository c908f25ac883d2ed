/*
 * Turns its object by speed times frame time, from a start angle set by its position.
 */
#include "game/run/pickups/spinner.h"

#include "engine/core/binder.h"
#include "engine/core/time.h"

namespace vellora {

void Spinner::Bind(Binder& bind) {
  bind.Field("speed", _speed);
  bind.Field("ripple", _ripple);
}

// With a ripple of 10, x 2 and z 3 start at 50 degrees.
void Spinner::OnEnabled() { _angle = (Owner().Position().x + Owner().Position().z) * _ripple; }

void Spinner::OnFrame() {
  _angle = Wrap(_angle + _speed * Time::Delta(), 360);
  Owner().SetLocalRotation(AngleAxis(_angle, kUp));
}

}  // namespace vellora
