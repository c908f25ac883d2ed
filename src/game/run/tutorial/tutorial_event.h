// Names the tutorial step that a trigger on the tutorial road starts.
#pragma once

#include "engine/core/component.h"
#include "game/foundation/save/save_enums.h"

namespace vellora {

class TutorialEvent : public Component {
 public:
  save::StateTutorial StateTutorial = save::StateTutorial::Complete;

  void Bind(Binder& bind) override;
};

}  // namespace vellora
