// Marks the end of a road tile, where the next one is attached.
#pragma once

#include "engine/core/binder.h"
#include "engine/core/component.h"

namespace vellora {

class EndMarker : public Component {
 public:
  bool IsForceCamera = false;

  void Bind(Binder& bind) override { bind.Field("forceCamera", IsForceCamera); }
};

}  // namespace vellora
