// One row of a list of challenges.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class QuestHud : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<ui::Group> canvasGroup;
  Ref<ui::Text> text;
  Ref<ui::Image> iconComplete;
  float CurrentLocalY = 0;  // where it rests
};

}  // namespace vellora
