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
  void Quit() { _engine->Quit(); }

 private:
  FolderLock _lock;
  // The services outlive the engine, whose objects use them to the last.
  std::optional<platform::Services> _services;
  std::optional<Engine> _engine;
};

}  // namespace vellora
