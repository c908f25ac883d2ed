// The first thing to run: fills the service registry and hands over to the loading scene.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class AppLaucher : public Component {
 public:
  void OnCreated() override;
  void OnStarted() override;
};

}  // namespace vellora
