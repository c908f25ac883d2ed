// A fixture that starts on an idle main menu with a well-off player.
#pragma once

#include <gmock/gmock.h>

#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/controller/hud_controller.h"
#include "support/game_test.h"

namespace vellora::test {

class RewardsTest : public GameTest {
 protected:
  void Begin(const std::string& saveChanges = "{}") {
    UseSave("rich", saveChanges);
    Boot();
    ReachIdleMenu();
  }

  // Closes whatever the menu brings up, until it has nothing more to show.
  void ReachIdleMenu() {
    for (int tries = 0, idleSeconds = 0; idleSeconds < 3; ++tries) {
      ASSERT_LT(tries, 60) << player->State();
      player->Wait(1);
      const bool onMenu = Hud().GetLastScreenStatus() == HudController::ScreenStatus::_MAINMENU;
      if (!onMenu) player->PressKey("Escape");
      idleSeconds = onMenu && Hud().CheckDoneEffecctMainMenu(true) ? idleSeconds + 1 : 0;
    }
  }

  // Taps the result away and waits for the reward screen to go.
  void Collect() {
    Play("until \"Tap to continue\"\ntap @collect");
    ASSERT_TRUE(player->WaitFor([] { return !Hud()._hudOpenReward; }, 10));
  }

  // Declines the revive and takes whatever else comes.
  void PassGameOverUntil(const std::string& target) {
    for (int tries = 0; !player->Sees(target); ++tries) {
      ASSERT_LT(tries, 120) << player->State();
      for (const char* button : {"@skip", "@open", "@noThanks", "@collect", "@closeAd", "@friendOut"}) {
        if (player->Sees(button)) player->Tap(button);
      }
      player->Wait(0.5);
    }
  }

  // The player is away until `time`.
  void ComeBackAt(DateTime time) { Play("focus off\nclock " + time.ToIso() + "\nfocus on\nwait 2"); }

  static HudController& Hud() { return *HudController::Instance; }
  static SaveGame::DataSaveDetailNew& Save() { return SaveGame::Data(); }
  // Coins, stars and boosts together, so that any currency reward shows as its amount.
  static double Wealth() {
    return Save().currentCoin + Save()._star + Save()._numTimeShift + Save()._numActiveCoin + Save()._numHeadStart +
           Save()._numDoubleScore;
  }
};

}  // namespace vellora::test
