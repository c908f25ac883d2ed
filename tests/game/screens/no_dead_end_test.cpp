/*
 * Drives a booted game with random input, then checks that ordinary taps and keys lead back to an
 * idle main menu. After each burst StepBack runs until MenuIsReady holds or 200 attempts are
 * spent. The game boots once per seed, so a later round starts from the state the round before it
 * left.
 */
#include "screens_test.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/interface.h"
#include "engine/ui/widgets.h"

namespace vellora::test {
namespace {

class NoDeadEndTest : public ScreensTest, public ::testing::WithParamInterface<int> {
 protected:
  bool MenuIsReady() const {
    return Hud().Screens() == Stack{Status::_MAINMENU} && Hud().CheckDoneEffecctMainMenu(true) &&
           !Hud()._hudOpenReward && Sees("@titleLogo") && Sees("@runTab") && !Sees("@busy");
  }

  // What a player who wants to get back would do: the first of these that is on offer, or else Escape, or any button.
  void StepBack(int attempt) {
    static const std::string kWaysOut[] = {"cancelSignIn", "closeAd", "no", "close", "skip", "continue", "out"};
    const auto buttons = ui::ReachableButtons();
    for (const std::string& name : kWaysOut) {
      const auto button = std::ranges::find(buttons, name, &ui::ReachableButton::name);
      if (button != buttons.end()) return player->TapAt(button->point);
    }
    if (Sees("Jump at the mark!")) return player->PressKey("Space");
    const Status top = Hud().GetLastScreenStatus();
    const bool mustBeTapped = Hud()._hudOpenReward || Hud().isGameOver || Hud()._isPauseGame;
    if (mustBeTapped && !buttons.empty()) {
      // The attempt number moves on through the buttons: with three on offer, attempt 4 taps index
      // 1. One button that leads nowhere therefore cannot hold up the loop.
      player->TapAt(buttons[attempt % buttons.size()].point);
    } else if (top != Status::_MAINMENU && top != Status::_PLAYGAME) {
      player->PressKey("Escape");
    }
  }
};

TEST_P(NoDeadEndTest, RandomPlayAlwaysLeavesAWayBackToTheMenu) {
  options.seed = GetParam();
  BootToMenu();
  for (int round = 0; round < 6; ++round) {
    player->Monkey(60);
    player->Wait(2);
    for (int attempt = 0; attempt < 200 && !MenuIsReady(); ++attempt) {
      StepBack(attempt);
      player->Wait(0.9);
    }
    ASSERT_TRUE(MenuIsReady()) << "round " << round << ": " << player->State().substr(0, 400) << ' '
                               << int(Hud()._currentTypeAppear) << Hud()._listAppear.size() << Hud()._isPlayGame;
    // A pause or slow motion that outlived its screen would show here as another scale.
    ASSERT_EQ(Time::Scale(), 1);
  }
}

// Range leaves out its end, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, NoDeadEndTest, ::testing::Range(1, 4));

}  // namespace
}  // namespace vellora::test
