// A game past its loading screen, with a well-off player on the main menu.
#pragma once

#include "game/foundation/save/save_game.h"
#include "game/screens/controller/hud_controller.h"
#include "support/game_test.h"

namespace vellora {

class ShopTest : public test::GameTest {
 protected:
  static constexpr double kCoins = 100'000;
  static constexpr double kStars = 1000;

  static SaveGame::DataSaveDetailNew& Save() { return SaveGame::Data(); }

  // Whatever greets the player is closed first.
  void Launch() {
    UseSave("rich");
    Boot();
    const HudController& hud = *HudController::Instance;
    for (int second = 0; second < 60; ++second) {
      player->Wait(1);
      if (hud.Screens().size() > 1) {
        Back();
      } else if (hud.CheckDoneEffecctMainMenu(true)) {
        return;
      }
    }
    FAIL() << "the menu never came to rest: " << player->State();
  }

  // Taps each target in turn, and lets what it starts come to rest.
  void Tap(std::initializer_list<std::string> targets) {
    for (const std::string& target : targets) {
      player->Tap(target);
      player->Wait(kSlideSeconds);
    }
  }

  // The same spot several times, as fast as a finger can.
  void Hammer(const std::string& target) {
    for (int i = 0; i < 6 && player->Sees(target); ++i) player->Tap(target);
    player->Wait(kSlideSeconds);
  }

  void Back() {
    player->PressKey("Escape");
    player->Wait(kSlideSeconds);
  }

  void ExpectSeen(std::initializer_list<std::string> targets) {
    for (const std::string& target : targets) EXPECT_TRUE(player->Sees(target)) << target << " in " << player->State();
  }

  void ExpectSpent(double coins, double stars) {
    EXPECT_EQ(kCoins - Save().currentCoin, coins);
    EXPECT_EQ(kStars - Save()._star, stars);
  }

 private:
  static constexpr double kSlideSeconds = 1.3;
};

}  // namespace vellora
