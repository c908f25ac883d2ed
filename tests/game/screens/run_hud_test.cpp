/*
 * Tests what is shown over a run: the high score chase, flying loot, banners, boosts, the pause
 * countdown and the relic indicator. Most tests boot to the menu and set the runner's score, the
 * save or a manager's flag directly, then call the HUD object and wait for its animation. The
 * waits are part of the checks, since banners queue and slide and many expectations hold only
 * between two moments. The objects are reached through shared instances, which the tests use after
 * the boot.
 */
#include "screens_test.h"

#include <gtest/gtest.h>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/banners/effect_special_event.h"
#include "game/screens/hud/boosts_active.h"
#include "game/screens/hud/hud_relic_unlock_process.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/services/ads/ads_manager_controller.h"
#include "game/services/friends/local_friend_list.h"
#include "platform/local/courier.h"
#include "platform/services.h"
#include "support/receiver.h"

namespace vellora::test {
namespace {

using RunHudTest = ScreensTest;
using Chase = MainTopHud::StateHighScore;

TEST_F(RunHudTest, TheHighScoreIsShownThenBlinksThenFalls) {
  BootToMenu(R"({"highScore": 100000.0})");
  MainTopHud& top = *MainTopHud::Instance;
  top.StartGame();
  EXPECT_FALSE(top.IsNewHighScore());
  // The steps sit at the edges of a best of 100,000. One point below half hides it and exactly
  // half shows it, while 80,001 is just past four fifths. Equalling the best at 100,000 is not yet
  // beating it, which takes one more point.
  const std::pair<double, Chase> steps[] = {{49'999, Chase::HS_OFF},
                                            {50'000, Chase::HS_SHOW},
                                            {80'001, Chase::HS_80_PER},
                                            {100'000, Chase::HS_80_PER},
                                            {100'001, Chase::HS_NOW}};
  for (const auto& [score, state] : steps) {
    MainCharacter::_this->_currentScore = score;
    player->Wait(0.7);
    EXPECT_EQ(top.GetStateHighScore(), state) << score;
    EXPECT_EQ(Sees("@highScore"), state != Chase::HS_OFF) << score;
  }
  EXPECT_TRUE(Sees("100,001"));
  EXPECT_TRUE(Sees("New Highscore!"));
  EXPECT_FALSE(top.IsNewHighScore()) << "until the run is stored";
  top.SaveProcessingGame();
  EXPECT_TRUE(top.IsNewHighScore());
  EXPECT_EQ(Save().highScore, 100'001);
}

TEST_F(RunHudTest, LootFliesInAndOnlyALargerMultiplierReplacesTheOneShown) {
  BootToMenu();
  MainTopHud& top = *MainTopHud::Instance;
  MainCharacter::_this->_currentShard = 37;
  top.StartCollectShard({0, 0, 0});
  top.StartCollectChest({0, 0, 0});
  // The calls run 2, 2.5, 2 for coins and 3, 1.5 for stars, so a smaller value arrives after the
  // larger one in both. The later call must not win.
  top.ShowMullCoin(2, false);
  top.ShowMullCoin(2.5f, true);
  top.ShowMullCoin(2, false);
  top.ShowMullStar(3, false);
  top.ShowMullStar(1.5f, true);
  player->Wait(0.5);
  EXPECT_TRUE(Sees("x 2.5"));
  EXPECT_TRUE(Sees("x 3"));
  EXPECT_FALSE(Sees("x 1.5"));
  EXPECT_TRUE(Sees("@flyingChest"));
  // Two seconds after the calls the multiplier has left again and the chest has ended its flight.
  player->Wait(1.5);
  EXPECT_FALSE(Sees("x 2.5"));
  EXPECT_TRUE(Sees("@restingChest"));
  EXPECT_TRUE(Sees("37"));
}

TEST_F(RunHudTest, NoticesTakeTurnsAndDyingOnOneDoesNotBlockTheNext) {
  BootToMenu();
  EffectInstantGame& banners = *EffectInstantGame::Instance;
  banners.AddQuestComplete("first");
  banners.AddRelicUnlock("second");
  // The first notice is still up at 2.4 seconds and has made way by 3.6, so the second must have
  // waited in the queue for its turn.
  player->Wait(2.4);
  EXPECT_TRUE(Sees("first"));
  EXPECT_FALSE(Sees("second"));
  player->Wait(1.2);
  EXPECT_FALSE(Sees("first"));
  EXPECT_TRUE(Sees("second"));

  // The second notice is still on show when the game ends. The third has to appear within 0.6
  // seconds, far less than a full turn, so it cannot be waiting behind the interrupted one.
  banners.SetEndGame();
  banners.AddNotify("third");
  player->Wait(0.6);
  EXPECT_TRUE(Sees("third"));
}

TEST_F(RunHudTest, TheRivalBannerCountsDownAndGivesWayToANewMode) {
  BootToMenu();
  auto& friends = LocalFriendList::Instance->_saveDetail._listFriend;
  friends = {{"a", "", "Top", "", "", 9000}, {"b", "", "Second", "", "", 7000}, {"c", "", "Third", "", "", 5000}};
  EffectInstantGame& banners = *EffectInstantGame::Instance;
  banners.AddFriendChallenge(true);
  player->Wait(1.2);
  // Joins the name and the gap into one string, such as "Third 3,500", so a name paired with
  // another rival's gap fails the comparison.
  const auto card = [] {
    std::string shown;
    for (const ui::Visible& seen : ui::VisibleObjects())
      if (seen.name == "rival" || seen.name == "gap") shown += (shown.empty() ? "" : " ") + seen.text;
    return shown;
  };
  // Passing the third entry sends its card away with nothing left to beat before the second's comes. The last step
  // passes the second entry, whose face stays while the top one is chased.
  const struct {
    double score;
    const char *atOnce, *later;
  } steps[] = {
      {1500, "Third 3,500", "Third 3,500"}, {5100, "Third 0", "Second 1,900"}, {7200, "Second 1,800", "Second 1,800"}};
  for (const auto& [score, atOnce, later] : steps) {
    MainCharacter::_this->_currentScore = score;
    banners.UpdateCheckFriendChallenge();
    // This short step lets the banner take in the score but ends before a card can slide away, so
    // the text checked next is the one shown at once.
    player->Wait(0.02);
    EXPECT_EQ(card(), atOnce) << score;
    player->Wait(1.2);
    EXPECT_EQ(card(), later) << score;
  }

  banners.AddUnlockMode(1);
  player->Wait(1);
  EXPECT_TRUE(Sees("HARD MODE"));
  EXPECT_FALSE(Sees("Second"));
  // The mode's banner pushes the rival aside only for a time, and the rival must return by itself
  // within three seconds.
  player->WaitUntilVisible("Second", 3);
}

TEST_F(RunHudTest, AReviveBringsBackTheRivalBannerWithoutFillingItAgain) {
  const Receiver server;
  // Friends' pictures come from this machine, as the player's settings say.
  Files::Write(options.game.dataDir / "settings.json", R"({"socialPictureHost": ")" + server.Address() + "\"}");
  BootToMenu();
  auto& friends = LocalFriendList::Instance->_saveDetail._listFriend;
  friends = {{"a", "", "Top", "", "", 9000},
             {"b", "", "Second", server.Address("/second.png"), "", 7000},
             {"c", "", "Third", "", "", 5000}};
  EffectInstantGame& banners = *EffectInstantGame::Instance;
  banners.AddFriendChallenge(true);
  MainCharacter::_this->_currentScore = 5100;
  banners.UpdateCheckFriendChallenge();
  // The picture travels over a real local connection, so each check sleeps a few milliseconds of
  // real time. Only the second friend has a picture address, hence the single request.
  ASSERT_TRUE(player->WaitFor([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    return server.Requests().size() == 1 && Sees("Second");
  }));

  // The face on show is the friend's; fetching it again would put the default one up meanwhile.
  banners.SetEndGame();
  banners.AddFriendChallenge(false);
  // Sixty rounds give at least 0.3 seconds of real time and 1.2 seconds of waiting, room enough
  // for a second request to turn up if the revive made one.
  for (int frame = 0; frame < 60; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    player->Wait(0.02);
  }
  EXPECT_TRUE(Sees("Second") && Sees("1,900"));
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(RunHudTest, TheEventMarkerReachesTheChestsOneCallAtATime) {
  BootToMenu();
  const MainCharacter& runner = *MainCharacter::_this;
  EffectInstantGame& banners = *EffectInstantGame::Instance;
  banners.AddSpecialEvent(100, true);
  // The wait of 4.2 seconds comes after every call, so the marker's move is over before the flags
  // are read or the next call is made.
  const auto advanceTo = [&](int road) {
    banners.UpdateSpecialEvent(road);
    player->Wait(4.2);
  };
  advanceTo(95);
  EXPECT_FALSE(runner._pasNo);
  advanceTo(96);
  // With 100 passed to AddSpecialEvent, 95 is short of the first mark. 96 sets _pasNo and counts
  // one big coin but must leave _pasHa alone, which takes the call with 97.
  EXPECT_TRUE(runner._pasNo);
  EXPECT_FALSE(runner._pasHa);
  EXPECT_EQ(runner._numBigCoin, 1);
  advanceTo(97);
  EXPECT_TRUE(runner._pasHa);
  banners.SetEndEvent();
  EXPECT_TRUE(runner._pasIn);
}

TEST_F(RunHudTest, CollectingTheWholeBarLightsTheSmallChestsOneAtATime) {
  BootToMenu();
  EffectInstantGame::Instance->AddSpecialEvent(100, true);
  Object& banner = *Object::FindNamed("eventBanner");
  const Object& smallChests = banner.At("smallChests");
  // A chest that is not yet lit has a grey icon, so lit means that the grey is gone.
  const auto lit = [&](int chest) { return !smallChests.Child(chest).At("icon").Require<ui::Image>().Grey(); };
  ASSERT_FALSE(lit(0));
  for (const int chest : {0, 1}) {
    // One call lights one chest. After the first, chest 0 is lit, chest 1 is still grey and the
    // count is 1; the second call moves all three on by one.
    banner.Require<EffectSpecialEvent>().UnlockAllStars();
    EXPECT_TRUE(lit(chest));
    EXPECT_FALSE(lit(chest + 1));
    EXPECT_EQ(MainCharacter::_this->_numBigCoin, chest + 1);
  }
}

TEST_F(RunHudTest, AReachedChestEndsTheSparklesOfEveryBigChest) {
  BootToMenu();
  EffectInstantGame& banners = *EffectInstantGame::Instance;
  banners.AddSpecialEvent(100, true);
  const Object& chests = Object::FindNamed("eventBanner")->At("chests");
  const auto sparkling = [&](int chest) { return chests.Child(chest).At("sparkles").IsActiveSelf(); };
  banners.UpdateSpecialEvent(95);
  player->Wait(4.2);
  banners.UpdateSpecialEvent(96);
  ASSERT_TRUE(sparkling(0));
  banners.SetEndEvent();
  player->Wait(2);
  // The sparkles outlast the end of the event: they still run after two seconds and are gone by
  // 4.2, including those of chests the marker did not reach.
  EXPECT_TRUE(sparkling(0) && sparkling(2));
  player->Wait(2.2);
  EXPECT_FALSE(sparkling(0) || sparkling(1) || sparkling(2));
}

TEST_F(RunHudTest, BoostButtonsSpendAndAPauseKeepsSlowMotion) {
  BootToMenu(R"({"_numActiveCoin": 1})");
  StartRun();
  player->Wait(2);
  Hud().AppearActiveCoin();
  player->Wait(0.6);
  EXPECT_EQ(Hud().Owner().At("magnetCount").Require<ui::Text>().GetText(), "1");
  player->Tap("@magnet");
  EXPECT_EQ(Save()._numActiveCoin, 0);
  EXPECT_EQ(Hud().Owner().At("magnetCount").Require<ui::Text>().GetText(), "0");
  EXPECT_TRUE(MainCharacter::_this->IsUseCoinMagnet());

  // A scale other than 1 is set before the pause, so a resume that simply went back to normal
  // speed would fail at the end.
  Time::SetScale(0.25f);
  Hud().OnButtonPauseClick();
  Play("wait 1\ntap \"Tap to\"");
  // Each word stands for a second of real time, though the game's clock is stopped.
  const ui::Text& word = Hud().Owner().At("countdownWord").Require<ui::Text>();
  std::vector<std::string> words;
  std::vector<double> shownAt;
  player->WaitFor(
      [&] {
        // Text counts only while its object is active, and a word is noted once, when it first
        // differs from the last one. That makes shownAt the moment of each change.
        if (word.Owner().IsActive() && (words.empty() || words.back() != word.GetText())) {
          words.push_back(word.GetText());
          shownAt.push_back(Time::RealNow());
        }
        return !words.empty() && words.back() == "ready!";
      },
      6);
  EXPECT_EQ(words, (std::vector<std::string>{"3", "2", "1", "ready!"}));
  for (size_t i = 1; i < shownAt.size(); ++i) EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 1.0, 0.05) << words[i];
  // The game is still stopped when "ready!" appears. It runs again only after that word has had
  // its own second, and then at 0.25.
  EXPECT_EQ(Time::Scale(), 0);
  player->Wait(1.1);
  EXPECT_EQ(Time::Scale(), 0.25f);
}

TEST_F(RunHudTest, ARoadChestThatFallsDueHasItsVideoFetched) {
  Files::Write(data / "services/faults.json", R"({"ads": "fail"})");
  BootToMenu(R"({"_numRunCollectChest": 50})");
  // The fault was on disk before the boot, so no video could load then. Lifting it does not fetch
  // one by itself, as the next check shows, so a video present after StartRun was fetched for the
  // chest.
  platform::Services::Get().Answers().SetFault(platform::Service::Ads, platform::Fault::None);
  player->Wait(1);
  ASSERT_FALSE(AdsManagerController::Instance->HasVideoAds());
  StartRun();
  EXPECT_TRUE(Hud()._isSpawnChest);
  EXPECT_TRUE(AdsManagerController::Instance->HasVideoAds());
}

TEST_F(RunHudTest, OnlyTheBoostsThatApplyShowTheirIcons) {
  BootToMenu();
  Save()._isCollector = true;
  Save()._autoDoubleScore = 1;
  Hud()._boostsActive->PlayIn();
  player->Wait(1);
  EXPECT_TRUE(Sees("@coinTripler") && Sees("@starDoubler") && Sees("@scoreDoubler"));
  EXPECT_FALSE(Sees("@headStartIcon"));
  SegmentManager::_this->_isSpecialEvent = true;
  // PlayIn is called again after the flag changes so that the icons are chosen afresh. The score
  // doubler drops out on a special event though its save value is still set.
  Hud()._boostsActive->PlayIn();
  player->Wait(1);
  EXPECT_TRUE(Sees("@coinTripler"));
  EXPECT_FALSE(Sees("@scoreDoubler"));
}

TEST_F(RunHudTest, TheRelicIndicatorFillsAsTheQuestGoesOnAndOnlyWhileTheRelicIsLocked) {
  BootToMenu();
  StartRun();
  Play("autopilot 5");
  const int relic = MainCharacter::_this->_indexRelicQuest;
  ASSERT_NE(relic, -1);
  EXPECT_TRUE(Sees("@relicStatus"));
  // Half of the quest's value must give a fill of 0.5. The division is by 2.0, so an odd whole
  // value is not rounded down first.
  Save()._listRelic.at(relic)._currentValue = Design()._FileVellora_Relic._SheetRelics[relic].value / 2.0;
  player->Wait(0.1);
  EXPECT_FLOAT_EQ(HudRelicUnlockProcess::Instance->_relicUnlockFill->Fill(), 0.5f);

  // On a treasure hunt the resume after a pause brings it back no more than the start or a revive does.
  SegmentManager::_this->_isSpecialEvent = true;
  Play("key Escape\nuntil \"Tap to resume\" 3\ntap \"Tap to resume\"\nautopilot 5");
  // If the runner had died on the way, a missing indicator would prove nothing about the resume.
  ASSERT_FALSE(MainCharacter::_this->IsDie());
  EXPECT_FALSE(Sees("@relicStatus"));

  // The event flag is cleared first, leaving the completed relic as the reason for the refusal.
  SegmentManager::_this->_isSpecialEvent = false;
  Save()._listRelic.at(relic)._state = SaveGame::Relic::StateRelic::Relic_Complete;
  EXPECT_FALSE(HudRelicUnlockProcess::Instance->SetAppearRelicUnlock());
}

}  // namespace
}  // namespace vellora::test
