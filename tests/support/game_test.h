// A fixture that plays the real game in a persistent folder of its own.
//
// The game keeps single instances for as long as its process lives, so a test launches it once. To play an earlier
// start in the same folder, use PlayInAnotherProcess first.
#pragma once

#include <gtest/gtest.h>

#include "playtest/player.h"
#include "support/folders.h"

namespace vellora::test {

class GameTest : public ::testing::Test {
 protected:
  GameTest();
  // Tests that rewrite a design sheet leave the next test in the same process the real one.
  ~GameTest() override;

  // Before the start: tests/playthroughs/saves/<name>.json as the save, with the members of `changes` merged in.
  void UseSave(const std::string& name, const std::string& changes = "{}") const;
  void UseRemoteSettings(const std::string& json) const;

  // The engine, the services, the theme and all component types, on an empty stage.
  Player& Stage();
  // The game itself, past its loading screen.
  Player& Boot();
  // Lines of a playtest script.
  void Play(std::string_view script);
  // Runs build/playtest on the same folders, and returns its exit code.
  int PlayInAnotherProcess(const std::string& script) const;

  TemporaryFolder data;
  PlayOptions options;
  std::optional<Player> player;
};

}  // namespace vellora::test
