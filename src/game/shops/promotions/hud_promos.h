// UNBUILT
// The promotions tab.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class HudPromos : public Component {
 public:
  static inline Ref<HudPromos> Instance;

  std::vector<Ref<class ItemPromos>> _listPromo;
};

}  // namespace vellora
