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

  // Any dialog that greets the player is turned down first.
  void Launch() {
    UseSave("rich");
    Boot();
    ASSERT_TRUE(player->WaitFor([this] {
      if (player->Sees("@dialog")) Play("wait 1\n key Escape\n wait 1");
      return HudController::Instance->CheckDoneEffecctMainMenu(true);
    }));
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
