/*
 * Points the game's data and services at a fresh temporary folder, writes a save file there and
 * only then launches a Player on it.
 */
#include "playtest/scratch_game.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/io/files.h"
#include "playtest/autopilot.h"

namespace vellora {
namespace {

constexpr double kMenuSettles = 1.5;

std::filesystem::path MakeFolder() {
  // mkdtemp writes the unique name over the X's in place, so the pattern has to be a writable
  // string.
  std::string pattern = std::filesystem::temp_directory_path() / "vellora-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace

ScratchGame::ScratchGame(PlayOptions options, int quality) : _folder(MakeFolder()) {
  options.game.dataDir = _folder;
  options.game.servicesDir = _folder / "services";
  Files::Write(_folder / "data.json",
               fmt::format(R"({{"version": 38, "passedGDPR": true, "StateTutorial": 9, "_isShadow": true,
                                "currentQualitySetting": {}}})",
                           quality));
  _player.emplace(options).Launch();
}

ScratchGame::~ScratchGame() {
  // Members are destroyed after this body, so without the reset the folder would be removed while
  // the game still exists.
  _player.reset();
  // The overload with an error code reports a failed removal without throwing, which a destructor
  // must not do.
  std::error_code ignored;
  std::filesystem::remove_all(_folder, ignored);
}

void ScratchGame::StartRun() {
  _player->Wait(kMenuSettles);
  _player->Tap("@start");
  if (!_player->WaitFor(Autopilot::IsRunLive)) throw PlayFailure("the run has not begun");
}

}  // namespace vellora
