// A returning player's game, launched in a folder that is thrown away afterwards.
#pragma once

#include <filesystem>
#include <optional>

#include "playtest/player.h"

namespace vellora {

class ScratchGame {
 public:
  ScratchGame(PlayOptions options, int quality);
  ~ScratchGame();

  Player& operator*() { return *_player; }
  Player* operator->() { return &*_player; }

  // From the menu; returns once the runner is under way.
  void StartRun();

 private:
  std::filesystem::path _folder;
  std::optional<Player> _player;
};

}  // namespace vellora
