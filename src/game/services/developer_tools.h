// Brings in the debug console in a developer's build. In a player's build there is none to bring.
#pragma once

#include "engine/core/component.h"

#ifdef VELLORA_DEVELOPER
#include "game/services/console/debug_console.h"
#endif

namespace vellora {

class DeveloperTools : public Component {
#ifdef VELLORA_DEVELOPER
  void OnStarted() override { DebugConsole::Install(); }
#endif
};

}  // namespace vellora
