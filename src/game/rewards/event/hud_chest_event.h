// A strip of the event's three chests at the left edge.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class HudChestEvent : public Component {
 public:
  static inline Ref<HudChestEvent> Instance;

  void Init();
  void InEvent();
  void OutEvent();

  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }

 private:
  Ref<ui::Group> _rect;
  std::vector<Ref<ui::Image>> _chests;
  std::vector<std::string> _lockedPictures;  // normal, hard, insane
};

}  // namespace vellora
