// A fixture that boots to the main menu, with shorthands for what the screens' tests look at.
#pragma once

#include "engine/ui/interface.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/controller/hud_controller.h"
#include "support/game_test.h"

namespace vellora::test {

class ScreensTest : public GameTest {
 protected:
  using Status = HudController::ScreenStatus;
  using Stack = std::vector<Status>;

  // A player with twelve runs behind them, on an idle menu.
  void BootToMenu(const std::string& changes = "{}") {
    UseSave("settled", changes);
    Boot().Wait(1.5);
  }

  // Taps, and waits for a dialog's slide or a tab's animation to end.
  void Press(const std::string& target) {
    player->Tap(target);
    player->Wait(1.1);
  }

  void StartRun() {
    Press("@start");
    Press("@run");
  }

  bool Sees(const std::string& target) const { return player->Sees(target); }
  // Where the object of that name shows, in pixels from the bottom left; a failure when it does not.
  static ui::Box BoxOf(const std::string& name) {
    for (const ui::Visible& seen : ui::VisibleObjects())
      if (seen.name == name) return seen.box;
    ADD_FAILURE() << name << " is not shown";
    return {};
  }
  static HudController& Hud() { return *HudController::Instance; }
  static SaveGame::DataSaveDetailNew& Save() { return SaveGame::Data(); }
};

}  // namespace vellora::test
