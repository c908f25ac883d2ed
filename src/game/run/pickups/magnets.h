// The colliders with which the runner reaches further than its body.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class Collider;

// While on, coins inside its box fly to the runner.
class CoinMagnet : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetCoinMagnet(bool isOn);

 private:
  Ref<Collider> _boxCollider;
};

class TrophyMagnet : public Component {
 public:
  void Bind(Binder& bind) override;
  // The sphere always takes the authored radius.
  void SetTrophyMagnet(float radius);

  float _radius = 0.5f;

 private:
  Ref<Collider> _sphereCollider;
};

}  // namespace vellora
