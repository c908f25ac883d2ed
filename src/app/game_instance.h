// One running game, from its first scene to its quit: the engine, the services and the persistent folder.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "app/folder_lock.h"
#include "engine/engine.h"
#include "platform/services.h"

namespace vellora {

class GameInstance {
 public:
  // Throws when a folder is unusable. The stage stays empty until Launch.
  explicit GameInstance(const GameOptions& options);

  void Launch();
  // Throws when the game cannot go on; it must then be dropped without Quit.
  void RunFrame(double realSeconds);
  void Quit() { _engine->Quit(); }  // NOLINT(bugprone-unchecked-optional-access): made by the constructor.

 private:
  FolderLock _lock;
  // The services outlive the engine, whose objects use them to the last. The constructor makes both, in the other
  // order, and throws if it cannot.
  std::optional<platform::Services> _services;
  std::optional<Engine> _engine;
};

}  // namespace vellora
