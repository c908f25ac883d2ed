/*
 * Controls the reach of two magnets through their colliders: one is switched on and off, the other
 * is given a radius.
 */
#include "game/run/pickups/magnets.h"

#include "engine/core/binder.h"
#include "engine/physics/collider.h"

namespace vellora {

void CoinMagnet::Bind(Binder& bind) { bind.Sibling(_boxCollider); }

void CoinMagnet::SetCoinMagnet(bool isOn) { _boxCollider->SetEnabled(isOn); }

void TrophyMagnet::Bind(Binder& bind) {
  bind.Sibling(_sphereCollider);
  bind.Field("reach", _radius);
}

// The radius bound as "reach" applies, whatever the caller passes.
void TrophyMagnet::SetTrophyMagnet(float /*radius*/) { _sphereCollider->SetRadius(_radius); }

}  // namespace vellora
