// Turns the sky's clouds slowly.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class SkyboxLayerCloud : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnFrame() override;

 private:
  float Speed = 1.0f;
};

}  // namespace vellora
