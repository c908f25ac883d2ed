// The row of icons that tells which standing boosts work in this run.
#pragma once

#include "engine/core/component.h"
#include "game/foundation/design/promotion.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class BoostsActive : public Component {
 public:
  void PlayIn();
  void PlayOut();
  void SetActive(Promotion type, bool val);

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<Object> _coinTriple, _starDouble, _headStart, _doubleScore;
};

}  // namespace vellora
