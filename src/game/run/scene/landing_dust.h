// Throws up dust where the runner lands.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class Particles;

class LandingDust : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStarted() override;

 private:
  Ref<Particles> _short;
  Ref<Particles> _long;
};

}  // namespace vellora
