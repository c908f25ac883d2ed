/*
 * Restarts one of two particle children on each landing the runner signals: the long one for a
 * long jump, the short one for any other type except TYPE_JUMP_NONE.
 */
#include "game/run/scene/landing_dust.h"

#include "engine/core/binder.h"
#include "engine/render/particles.h"
#include "game/run/runner/main_character.h"

namespace vellora {

void LandingDust::Bind(Binder& bind) {
  bind.Child("short", _short);
  bind.Child("long", _long);
}

void LandingDust::OnStarted() {
  using Jump = MainCharacter::enumTypeJump;
  MainCharacter::_this->onLanding.Connect(this, [this](Jump type, Vec3) {
    if (type != Jump::TYPE_JUMP_NONE) (type == Jump::TYPE_JUMP_LONG ? _long : _short)->Restart();
  });
}

}  // namespace vellora
