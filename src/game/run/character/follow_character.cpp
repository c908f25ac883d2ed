#include "game/run/character/follow_character.h"

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "game/run/runner/main_character.h"

namespace vellora {

void FollowCharacter::Bind(Binder& bind) {
  ObjectFollow = Owner();
  bind.OptionalChild("spinner", ObjectFollow);
  bind.Field("SpeedRotate", SpeedRotate);
  bind.Field("rotates", _isRotate);
}

// The runner starts at the origin. Decor that is first shown in the middle of a run must not measure from where it is
// then.
void FollowCharacter::OnStarted() {
  _offsetFromMain = Owner().Position();
  if (MainCharacter::_this) MainChar = MainCharacter::_this->Owner();
  IsFollow = true;
}

void FollowCharacter::UpdateFollow() {
  if (!IsFollow || !IsActive() || !MainChar) return;
  if (_isRotate && ObjectFollow) ObjectFollow->Rotate({0, SpeedRotate * Time::Delta(), 0});
  Owner().SetPosition(MainChar->Position() + _offsetFromMain);
}

}  // namespace vellora
