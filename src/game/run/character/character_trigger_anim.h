// Receives the events of the runner's animation clips.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class CharacterTriggerAnim : public Component {
 public:
  void BeginRun();
  void SpawnParticalFootStep(int /*foot*/) {}
  void SpawnParticalFollowChar14(int /*step*/) {}

  void OnClipEvent(std::string_view name) override;
};

}  // namespace vellora
