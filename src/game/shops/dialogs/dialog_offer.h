// UNBUILT
// The dialog panel of a promotion pack.
#pragma once

#include "engine/core/component.h"
#include "engine/core/date_time.h"

namespace vellora {

class DialogOffer : public Component {
 public:
  void UpdateTimeCoolDown(TimeSpan remaining);
};

}  // namespace vellora
