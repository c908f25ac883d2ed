// On a chest model: passes the cues of its opening animation on to the reward screen.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class EventOpenChest : public Component {
 public:
  void EnablePartical();
  void EndOpen();

  void OnClipEvent(std::string_view name) override;
};

}  // namespace vellora
