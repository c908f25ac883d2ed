/*
 * Points the game's options at temporary folders and starts the player on first need: Stage()
 * builds it once, and Boot() and Play() go through Stage(). The save and remote settings are plain
 * files written into those folders. PlayInAnotherProcess() leaves this player alone and passes the
 * same folders, time and seed on a command line.
 */
#include "support/game_test.h"

#include <sys/wait.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/files.h"
#include "game/foundation/design/game_design.h"
#include "playtest/script.h"

namespace vellora::test {

GameTest::GameTest() {
  options.game.dataDir = data.Path();
  options.game.servicesDir = data / "services";
  options.game.contentDir = ContentFolder();
}

GameTest::~GameTest() {
  // As a member the player would outlive this body, so it is ended by hand before the design data
  // is unloaded.
  player.reset();
  GameDesign::Instance().UnLoadAllData();
}

void GameTest::UseSave(const std::string& name, const std::string& changes) const {
  auto save =
      nlohmann::ordered_json::parse(Files::Read(SourceFolder() / "tests/playthroughs/saves" / (name + ".json")));
  // A merge patch descends into objects, replaces arrays whole, and removes a member that is given
  // as null.
  save.merge_patch(nlohmann::ordered_json::parse(changes));
  Files::Write(options.game.dataDir / "data.json", save.dump());
}

void GameTest::UseRemoteSettings(const std::string& json) const {
  Files::Write(options.game.servicesDir / "remote-settings.json", json);
}

Player& GameTest::Stage() { return player ? *player : player.emplace(options); }

Player& GameTest::Boot() {
  Stage().Launch();
  player->Boot();
  return *player;
}

void GameTest::Play(std::string_view script) { RunScript(Stage(), script); }

int GameTest::PlayInAnotherProcess(const std::string& script) const {
  const TemporaryFolder scratch;
  Files::Write(scratch / "script", script);
  const GameOptions& game = options.game;
  const std::string command = fmt::format(
      "'{}' --data-dir '{}' --services-dir '{}' --content-dir '{}' --now {} --seed {} {} '{}'",
      (BuildFolder() / "playtest").string(), game.dataDir.string(), game.servicesDir.string(), game.contentDir.string(),
      options.now.ToIso(), options.seed, game.offline ? "--offline" : "", (scratch / "script").string());
  // This waits for the command to end, so the script still exists while it is read; `scratch`
  // removes it on return.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vellora::test
