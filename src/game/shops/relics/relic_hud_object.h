// UNBUILT
// The previews of the relics.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class RelicHudObject : public Component {
 public:
  static inline Ref<RelicHudObject> _this;

  void Init();
};

}  // namespace vellora
