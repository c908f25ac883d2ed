// Shows how far the run has come with its relic quest: the relic's grey icon inside a filling ring.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class HudRelicUnlockProcess : public Component {
 public:
  static inline Ref<HudRelicUnlockProcess> Instance;

  // Shows the indicator when a relic quest is under way, and says whether it did.
  bool SetAppearRelicUnlock();
  // Fades the indicator out, if it is shown.
  void SetRunOutRelicUnlock();

  Ref<ui::Image> _relicUnlockFill;

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  Ref<Object> _canvasRelicUnlockStatus;
  Ref<ui::Image> _iconRelicUnlock;
};

}  // namespace vellora
