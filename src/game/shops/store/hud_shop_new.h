// UNBUILT
// The shop page.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class HudShopNew : public Component {
 public:
  Ref<Object> _notify;
};

}  // namespace vellora
