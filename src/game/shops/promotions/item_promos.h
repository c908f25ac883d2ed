// UNBUILT
// One card of the promotions tab.
#pragma once

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "game/foundation/design/promotion.h"

namespace vellora {

class ItemPromos : public Component {
 public:
  void UpdateTimeCoolDown(TimeSpan remaining);

  Promotion _typePromo = Promotion::None;
};

}  // namespace vellora
