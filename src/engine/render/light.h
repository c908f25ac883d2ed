// A light that shines along its object's forward axis. A camera uses one directional light and one spot light.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/registry.h"

namespace vellora {

class Light : public Registered<Light> {
 public:
  void Bind(Binder& bind) override;

  bool spot = false;
  Colour colour{1.0f, 1.0f, 1.0f, 1.0f};
  float intensity = 1.0f;

  // A spot light reaches studio cameras only, and a directional one the others.
  float range = 30.0f;
  float spotAngle = 60.0f;

  // A directional light's shadows fall within this distance of the line through its object: keep it on the runner.
  float shadowRadius = 6.0f;
};

}  // namespace vellora
