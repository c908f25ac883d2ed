/*
 * Takes a run through its death to the revive offer, the result, the friend card or the event
 * page, and checks what is charged, credited and shown. The fixture ends a run by writing the
 * distance on the runner and calling OnDie, then taps the death message away. Tests write the
 * other figures, such as shards, coins and score, on the runner too, and these must be there
 * before the page that reads them opens.
 */
#include "screens_test.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/widgets.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/game_over/hud_result.h"
#include "game/services/friends/local_friend_list.h"

namespace vellora::test {
namespace {

// DieAt and ReachOffer need a run under way, so StartRun or StartEvent comes before them.
class GameOverTest : public ScreensTest {
 protected:
  static MainCharacter& Runner() { return *MainCharacter::_this; }

  // Ends the run that is under way, `distance` metres in.
  void DieAt(double distance) {
    // The wait lets the run get going. The distance is written after it, right before the death,
    // so that running on does not change it.
    player->Wait(2);
    Runner()._currentDistance = distance;
    Runner().OnDie(MainCharacter::MissThePlatform);
    player->WaitUntilVisible("@deathMessage", 2);
    player->Wait(0.6);
    player->Tap("@deathPanel");
  }

  // At 500 metres the offer comes; the tests that die at 99 or 10 metres go on without one.
  void ReachOffer() {
    DieAt(500);
    player->WaitUntilVisible("Keep running?", 1);
  }

  // Measured on the real clock, so that a change of the time scale does not bend the result.
  double SecondsUntil(const std::string& target) {
    const double from = Time::RealNow();
    player->WaitUntilVisible(target, 10);
    return Time::RealNow() - from;
  }

  // Summed over the characters, so a test can check how many shards were credited without knowing
  // whose they are.
  static int ShardsHeld() {
    int total = 0;
    for (const auto& character : Save().listCharacterShop) total += character.currentShard;
    return total;
  }
};

// Left alone the ring takes 5 seconds, one tap saves 0.75 of them, and a held finger drains it
// about 2.8 times as fast. With 0.2 seconds of allowance the cases cannot be confused: 4.25 may
// reach 4.45, while 5 may fall to 4.8. Reviving after each case keeps the same run going for the
// next.
TEST_F(GameOverTest, TheRingDrainsByItselfFasterWhenTappedAndFastestWhenHeld) {
  BootToMenu();
  StartRun();
  const struct {
    const char* input;
    double seconds;
  } cases[] = {{"", 5}, {"touch down 1 60 400\ntouch up 1 60 400", 4.25}, {"touch down 1 60 400", 1.77}};
  for (const auto& [input, seconds] : cases) {
    ReachOffer();
    Play(input);
    EXPECT_NEAR(SecondsUntil("@skip"), seconds, 0.2) << input;
    // The held case still has its finger down here, and it must be lifted before the button is
    // pressed.
    Play("touch up 1 60 400\nwait 0.3");
    const double stars = Save()._star;
    const int price = HudManager::_this->getStarRevive();
    Press("@reviveStars");
    EXPECT_EQ(Save()._star, stars - price);
    EXPECT_FALSE(Runner().IsDie());
  }
}

TEST_F(GameOverTest, TooFewStarsDuringTheRingStillLeavesAWayOut) {
  BootToMenu(R"({"_star": 0.0})");
  StartRun();
  // With forty revives counted, the price stands at 30 and no video is offered. The save holds no
  // stars, so the press leads to a question, and its No must return to an offer that can still be
  // skipped.
  Runner()._reviveTimes = 40;
  ReachOffer();
  EXPECT_EQ(HudManager::_this->getStarRevive(), 30);
  EXPECT_FALSE(Sees("@reviveVideo"));
  player->Wait(0.6);
  Press("@reviveStars");
  Press("@no");
  Press("@skip");
  player->WaitUntilVisible("@finalScore", 5);
}

TEST_F(GameOverTest, AWatchedVideoRevivesAfterACountdown) {
  BootToMenu();
  StartRun();
  ReachOffer();
  player->Wait(0.6);
  player->Tap("@reviveVideo");
  Play("until \"ready!\" 15\nwait 1.2");
  EXPECT_FALSE(Runner().IsDie());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameOverTest, AShortRunGoesToTheResultWhichCreditsShardsAndClosesOnce) {
  BootToMenu();
  StartRun();
  Runner()._currentShard = 2;
  DieAt(99);
  player->WaitUntilVisible("@continue", 8);
  // Two shards were picked up here and one in the test of the seventh game over, and the bounds of
  // 6 and 5 differ by that one.
  EXPECT_GE(ShardsHeld(), 6);
  player->Wait(0.3);
  player->Tap("@continue");
  // Continue is already closing the page when this second answer comes. It must be ignored: the
  // menu appears and not the boost selection a restart would open, and the run is counted once.
  Hud()._hudResult->OnButtonRestart();
  player->WaitUntilVisible("@titleLogo", 10);
  EXPECT_FALSE(Sees("Select Boosts"));
  EXPECT_EQ(Save()._countPlay, 13);
}

TEST_F(GameOverTest, TheResultCountsTheScoreAndTheCoinsUp) {
  BootToMenu();
  StartRun();
  Runner()._currentCoin = 250;
  DieAt(99);
  // Written after the death, so that the count has an exact number to end on.
  Runner()._currentScore = 4321;
  ASSERT_TRUE(player->WaitFor([] { return bool(Hud()._hudResult); }, 8));
  const ui::Text& score = Hud()._hudResult->Owner().At("finalScore").Require<ui::Text>();
  const ui::Text& coins = Hud()._hudResult->Owner().At("runCoins").Require<ui::Text>();
  std::vector<std::string> scores, coinCounts;
  // The condition also records: it notes a label whenever its text differs from the last one
  // noted. Frames showing 0, 0, 120, 120, 250 are kept as 0, 120, 250, so the sizes count visible
  // steps and not frames.
  player->WaitFor(
      [&] {
        for (auto [label, seen] : {std::pair{&score, &scores}, std::pair{&coins, &coinCounts}}) {
          if (seen->empty() || seen->back() != label->GetText()) seen->push_back(label->GetText());
        }
        return Sees("@continue");
      },
      8);
  EXPECT_EQ(scores.back(), "4,321");
  EXPECT_GT(scores.size(), 10u);
  EXPECT_EQ(coinCounts.back(), "250");
  EXPECT_GT(coinCounts.size(), 2u);
}

// The question about the empty boost comes between the restart and the run. Refusing it must not
// lose the restart: Run has to begin a new run and not fall back to the menu.
TEST_F(GameOverTest, ARestartThatMeetsAnEmptyBoostStillRestarts) {
  BootToMenu(R"({"_numHeadStart": 0})");
  StartRun();
  DieAt(99);
  player->WaitUntilVisible("@continue", 10);
  player->Wait(0.3);
  Press("@restart");
  Press("@headStart");
  ASSERT_TRUE(Sees("You have run out of this boost"));
  Press("@no");
  ASSERT_TRUE(Sees("Select Boosts"));
  Press("@run");
  player->Wait(2);
  EXPECT_TRUE(Hud()._isPlayGame);
  EXPECT_FALSE(Runner().IsDie());
  EXPECT_FALSE(Sees("@titleLogo"));
  EXPECT_EQ(Hud().GetLastScreenStatus(), Status::_PLAYGAME);
}

TEST_F(GameOverTest, TheSeventhGameOverInARowSkipsTheResultButNotItsLoot) {
  BootToMenu();
  StartRun();
  Runner()._numRestarNow = 6;
  Runner()._currentShard = 1;
  DieAt(10);
  // Waits for either outcome, so that a result page that does appear fails at the next check and
  // not by running out of time.
  EXPECT_TRUE(player->WaitFor([&] { return Hud()._hudResult || Sees("@titleLogo"); }, 15));
  EXPECT_FALSE(Hud()._hudResult);
  EXPECT_GE(ShardsHeld(), 5);

  // Nor does the return hold up the quest checks of the next run.
  Hud().StartGameClick(true);
  EXPECT_FALSE(HudManager::_this->IsEffectDoing);
}

TEST_F(GameOverTest, PassingARealFriendShowsBothCards) {
  BootToMenu();
  LocalFriendList::Instance->AddFriend(UserInfo("friend-id", "7", "Marigold", "", "", 3000));
  StartRun();
  // One point above the friend's 3000, the narrowest pass there is. The check is called by hand so
  // that the pass is noticed before the run ends.
  Runner()._currentScore = 3001;
  EffectInstantGame::Instance->UpdateCheckFriendChallenge();
  DieAt(10);
  player->WaitUntilVisible("You passed a friend!", 2);
  player->Wait(0.6);
  EXPECT_TRUE(Sees("Marigold"));
  player->Tap("@out");
  player->WaitUntilVisible("NEW HIGH SCORE!", 5);
  EXPECT_FALSE(Hud()._hudFriendChallenge);
}

TEST_F(GameOverTest, TreasureHuntsInARowAllEndOnTheirPage) {
  // Too few runs for a pop-up to come between the hunts.
  BootToMenu(R"({"_countPlay": 0})");
  // From 5 the second hunt is the seventh game over in a row, the one at which an ordinary run
  // skips its result. A hunt must reach its page even so.
  Runner()._numRestarNow = 5;
  for (int hunt = 0; hunt < 2; ++hunt) {
    Hud().StartEvent(0);
    player->WaitUntilVisible("@eventBanner", 5);
    // The hunts get different scores, 4321 and 4322, so a menu still showing the first one is
    // found out.
    Runner()._currentScore = 4321 + hunt;
    DieAt(500);
    player->WaitUntilVisible("@skip", 8);
    Press("@skip");
    player->WaitUntilVisible("@playEvent", 15);
    EXPECT_FALSE(SegmentManager::_this->_isSpecialEvent);
    player->Wait(2);
  }
  // The menu's score is the last hunt's, which the run's top bar did not show.
  Play("key Escape\nuntil \"Tap to run\" 3");
  std::string shown;
  for (const ui::Visible& seen : ui::VisibleObjects())
    if (seen.name == "score") shown = seen.text;
  EXPECT_EQ(shown, "4,322");
}

}  // namespace
}  // namespace vellora::test
