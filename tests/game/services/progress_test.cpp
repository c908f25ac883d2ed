/*
 * Tests what the game reports about the player's progress to game services and analytics, and how
 * remote settings change it. Most tests play a scripted run and then compare the recorded events,
 * in the order they were sent; others call the reporting methods directly on a bare stage.
 * Events(name, key) gives the values that events of that name carry under that key, so an empty
 * list means nothing was reported under it. Saves and remote settings have to be in place before
 * Boot.
 */
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/game_design_param.h"
#include "game/run/runner/main_character.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/analytics/engine_analytics_lumo_helper.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/analytics/firebase_log.h"
#include "game/services/game_services/achivement_config.h"
#include "game/services/game_services/hud_game_service.h"
#include "game/services/game_services/ios_game_center.h"
#include "game/services/services_test.h"
#include "game/shops/promotions/promotion_config.h"
#include "platform/local/local_game_service.h"

namespace vellora::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using State = SaveGame::enumQuestState;
using Achievements = ServicesTest;
using Analytics = ServicesTest;
using Remote = ServicesTest;

// Gives the row of the first achievement of a kind; the saved details and the game service use the
// same index. The design data must be loaded first. An unknown kind gives the sheet's size, one
// past the last row, so callers have to name a kind that the sheet has.
int FirstAchievementOf(const std::string& kind) {
  const auto& sheet = Design()._FileVellora_Challenges._Sheetachievements;
  return static_cast<int>(std::ranges::find_if(sheet, [&](const auto& row) { return row.quest_ios_type == kind; }) -
                          sheet.begin());
}

TEST_F(Achievements, GameOverReportsTheScoreAndTheProgress) {
  BootRegular();
  // A record with a fraction that the screens round up: the board shows what they show.
  SaveGame::Data().highScore = 100000.6;
  Play("wait 2\ntap @start\nautopilot 12");
  FinishRunUpTo("@finalScore");
  Play("wait 5");
  const auto& service = dynamic_cast<platform::LocalGameService&>(platform::Services::Get().Games());
  // The record set above, 100000.6, arrives as 100001. The short run did not beat it.
  EXPECT_EQ(service.Leaderboard("high_score").at(0).score, 100001);
  EXPECT_GT(service.Achievements().at(FirstAchievementOf("score_01")).percent, 0);
}

TEST_F(Achievements, PlayTimeCountsInHoursAndProgressNeverFalls) {
  BootRegular();
  const int index = FirstAchievementOf("time_01");
  const int hours = Design()._FileVellora_Challenges._Sheetachievements[index].quest_ios_value;
  const auto& entry = SaveGame::Data().listAchivementDetail.at(index);
  // Shares of the required hours, run in this order on one entry. 0.4 gives 40 percent; 0.3 would
  // give 30, but the 40 already reached stays; 2.0 is held at 100 and completes the achievement.
  for (const auto& [share, percent, state] :
       {std::tuple{0.4f, 40.0f, State::Doing}, {0.3f, 40.0f, State::Doing}, {2.0f, 100.0f, State::Complete}}) {
    // Play time is saved in seconds and the sheet's target is in hours, hence the 3600.
    SaveGame::Data().achivementSecondPlay = share * hours * 3600;
    AchivementConfig::_this->ReportAchivement();
    // The entry is read after a moment, so that the service's answer can arrive.
    Play("wait 0.1");
    EXPECT_NEAR(entry._percent, percent, 0.01f);
    EXPECT_EQ(entry.state, state);
  }
}

TEST_F(Achievements, ACompletionThatWasNotHeardIsSentAgain) {
  BootRegular();
  const int index = FirstAchievementOf("jump_01");
  const auto& entry = SaveGame::Data().listAchivementDetail.at(index);
  // Every request to the game service now fails, so the completion is made but not confirmed.
  SetFault(platform::Service::Games, platform::Fault::Fail);
  AchivementConfig::_this->CompleteAchivement(index);
  Play("wait 0.1");
  // The entry remembers that it is complete but unconfirmed. The ordinary report below then sends
  // it again, without a second call to CompleteAchivement.
  EXPECT_EQ(entry.state, State::PreCompete);

  SetFault(platform::Service::Games, platform::Fault::None);
  AchivementConfig::_this->ReportAchivement();
  Play("wait 0.1");
  EXPECT_EQ(entry.state, State::Complete);

  // Empty until the callback runs. An empty optional does not equal false, so the check below also
  // proves that the callback was called, and before ReportAchivement returned.
  std::optional<bool> heardByTheTwin;
  IOSGameCenter::_this->ReportAchivement("any", 0, 50, [&](bool success, auto&&...) { heardByTheTwin = success; });
  EXPECT_EQ(heardByTheTwin, false);
}

TEST_F(Analytics, EventsWaitForThePlatformAndCarryTheirExactValues) {
  Stage();
  Firebase_Analytics::FirebaseAvailable = false;  // Until the platform's answer.
  // Made before the platform is ready; no value for these 50 coins appears among the events
  // checked below.
  Firebase_Analytics::Analytics_Coin_Tracking(50);
  // This one is also called before the platform is ready, yet its event is found in the file at
  // the end.
  EngineAnalyticsLumoHelper::ANALYTIC_ANDROID_USER_COMPLETE_QUEST(3);
  Firebase_Analytics::FirebaseAvailable = true;
  for (const double coins : {149, 150, 1049}) Firebase_Analytics::Analytics_Coin_Tracking(coins);
  for (const int world : {0, 1, 2}) Firebase_Analytics::Analytics_spend_star_world(world);
  Firebase_Analytics::Analytics_Promotion_Performance(15, "OK");

  // Coins are reported in steps: 149 becomes 100, 150 stays and 1049 becomes 1,000, with a
  // separator in the text.
  EXPECT_THAT(Events("coin_tracking", "coins"), ElementsAre("100", "150", "1,000"));
  EXPECT_THAT(Events("Spend_Currency", "Star"), ElementsAre("world - Dori", "world - ", "world - Ice"));
  const std::string lines = Files::Read(data / "analytics.jsonl");
  EXPECT_THAT(lines, HasSubstr(R"({"name":"Promotion_Performance","params":{}})"));
  EXPECT_THAT(lines, HasSubstr(R"({"name":"Android_User_Complete_Quest","params":{"Complete RoadID: ":3}})"));
}

TEST_F(Analytics, MomentsThatNothingReportsStillSendTheirEvents) {
  Stage();
  // A bare stage does not go through the boot, so the design data is loaded by hand. The last call
  // below passes just the number 3 and expects the name Lumi in its event.
  GameDesign::Instance().SetPathLoad("Design/");
  GameDesign::Instance().LoadAllData();
  Firebase_Analytics::FirebaseAvailable = true;
  using Helper = EngineAnalyticsLumoHelper;
  // The order of these calls is the order of the expected lines below; a call added here needs its
  // line at the same place there.
  Helper::AnalyticUserBuyCharacter(4);
  Helper::AnalyticUserRate();
  Helper::AnalyticUserReviveWithGold(300);
  Helper::AnalyticUserReviveWithAds();
  Helper::AnalyticUserBuyTresureChest(2);
  Helper::AnalyticUserCompleteDailyQuest();
  Helper::AnalyticUserInDailyQuestGroup(5);
  Helper::AnalyticUserOpenShop(1250.5);
  Helper::AnalyticUserBuySomething("coin_1");
  Helper::AnalyticUserSkipQuest(7, 3);
  Helper::AnalyticUserBestScore(9000);
  Helper::AnalyticUserBestDistance(420.25);
  Helper::AnalyticUserCompleteAchievementQuest(11);
  Helper::AnalyticUserCompleteGroupQuest(6);
  Helper::AnalyticUserDieAtRoad(12);
  Helper::AnalyticUserPlayingCharacter(3, "Tobin", 1);
  Helper::AnalyticUserCompleteDailyQuestNew(2);
  Helper::AnalyticUserOpenBonusBox(1);
  Helper::AnalyticUserCompleteDailyQuest10Day(10);
  Helper::AnalyticUserOpenBoxBonus(2);
  Helper::ANALYTIC_ANDROID_USER_SKIP_QUEST(4, 9);
  Helper::ANALYTIC_ANDROID_USER_PLAYING_CHARACTER("Tobin", 1);
  Helper::ANALYTIC_ANDROID_USER_DIE_AT_ROAD(8);
  Helper::ANALYTIC_ANDROID_USER_DIE_AT_SEGMENT_01();
  Helper::ANALYTIC_ANDROID_USER_TOTAL_PLAY();
  Helper::ANALYTIC_ANDROID_USER_PASS_SEGMENT_01();
  Helper::ANALYTIC_ANDROID_USER_PASS_SEGMENT_02();
  Firebase_Analytics::Analytics_Hard_Run();
  Firebase_Analytics::Analytics_Insane_Run();
  Firebase_Analytics::Analytics_Magnet_Collected();
  Firebase_Analytics::Analytics_Slow_Mo_Triggered();
  Firebase_Analytics::Analytics_Video_Recorded();
  Firebase_Analytics::Analytics_special_offer_init();
  // The count is sent as text with a separator, "1,200", unlike the plain numbers of the helpers
  // above.
  Firebase_Analytics::Analytics_special_offer_buy_in_times_run(1200);
  // The spaces around the review are removed before it is sent.
  Firebase_Analytics::Analytics_game_review("  Lovely  ");
  Firebase_Analytics::Analytics_spend_coin_character(3);

  // Whole lines are compared, so the spelling, the capitals and the colon and space that end many
  // keys are all fixed here. Number types show too: a score of 9000 is written 9000.0, while a
  // revive price of 300 stays a whole number.
  const std::string expected[] = {
      R"({"name":"User_Buy_Character","params":{"CharacterID: ":4}})",
      R"({"name":"User_Rating","params":{}})",
      R"({"name":"User_Revive_With_Gold","params":{"Revive Gold: ":300}})",
      R"({"name":"User_Revive_With_Ads","params":{}})",
      R"({"name":"User_Buy_Treasure_Chest","params":{"Tresure Chest: ":2}})",
      R"({"name":"User_Complete_Daily_Quest","params":{}})",
      R"({"name":"User_Quest_Group","params":{"Daily QUest Group ID: ":5}})",
      R"({"name":"User_Open_Shop","params":{"Total Gold: ":1250.5}})",
      R"({"name":"User_Buy_Something","params":{"Name Product: ":"coin_1"}})",
      R"({"name":"User_Skip_Quest","params":{"Skipped Quest ID: ":7,"Skipped QUest Challenge: ":3,"Skipped Quest ID + Group ID: ":"Quest ID: 7 Group ID: 3"}})",
      R"({"name":"User_Best_Score","params":{"Best Score: ":9000.0}})",
      R"({"name":"User_Best_Distance","params":{"Best Distance: ":420.25}})",
      R"({"name":"User_Complete_Achievement_Quest","params":{"Achievement Quest ID: ":11}})",
      R"({"name":"User_Complete_Group_Quest","params":{"Conplete Group Quest ID: ":6}})",
      R"({"name":"User_Die_At_Road","params":{"Die RoadID: ":12}})",
      R"({"name":"User_Playing_Character","params":{"Playing Character ID: ":3,"Playing Character ID + Character Name + Character Skin ID: ":"Character ID: 3 Character Name: Tobin Character Skin ID: 1"}})",
      R"({"name":"User_Complete_Daily_Quest_New","params":{"Complete Daily Quest ID New: ":2}})",
      R"({"name":"User_Open_Bonus_Box","params":{"ID Bonus Box: ":"1","ID Bonus Box Test: ":"TEST"}})",
      R"({"name":"User_Complete_Daily_Quest_10_Day","params":{"Complete Daily Quest 10 Day: ":10}})",
      R"({"name":"User_Open_Box_Bonus","params":{"ID Box Bonus: ":2}})",
      R"({"name":"Android_User_Skip_Quest","params":{"Skipped Quest: ":"Skipped Challenge: 4, Quest ID: 9"}})",
      R"({"name":"Android_User_Playing_Character","params":{"Playing Character: ":"Name: Tobin, Skin ID: 1"}})",
      R"({"name":"Android_User_Die_At_Road","params":{"Die RoadID: ":8}})",
      R"({"name":"Android_User_Die_At_Segment_01","params":{}})",
      R"({"name":"Android_User_Total_Play","params":{}})",
      R"({"name":"Android_User_Pass_Segment_01","params":{}})",
      R"({"name":"Android_User_Pass_Segment_02","params":{}})",
      R"({"name":"world_run_numbers","params":{"Log_Event":"hard_run"}})",
      R"({"name":"world_run_numbers","params":{"Log_Event":"insane_run"}})",
      R"({"name":"world_run_numbers","params":{"Log_Event":"magnet_collected"}})",
      R"({"name":"world_run_numbers","params":{"Log_Event":"slow_mo_triggered"}})",
      R"({"name":"world_run_numbers","params":{"Log_Event":"video_recorded"}})",
      R"({"name":"special_offer","params":{"status":"init"}})",
      R"({"name":"special_offer","params":{"buy_in_times_play":"1,200"}})",
      R"({"name":"game_rating","params":{"Review":"Lovely"}})",
      R"({"name":"Spend_Currency","params":{"Coin":"character - Lumi"}})"};
  const std::string lines = Files::Read(data / "analytics.jsonl");
  // The file holds one event on each line. The match needs the same count and order, so an extra
  // event fails as well as a missing one.
  EXPECT_THAT(SplitWords(lines, "\n"), ElementsAreArray(expected));
}

TEST_F(Analytics, LocalCountersOutlastTheirComponent) {
  Stage();
  auto& first = Object::Create("first").Add<Firebase_Log>();
  first.Load();
  first._logDetail._run_finish = 7;
  first.Save();
  // A second component on another object, which shares nothing with the first but the storage. It
  // finds the 7, so the counters live in what was saved.
  auto& second = Object::Create("second").Add<Firebase_Log>();
  second.Load();
  EXPECT_EQ(second._logDetail._run_finish, 7);
}

// A remote-config service delivers numbers as text.
TEST_F(Remote, SettingsRetuneTheGameAsNumbersOrTextAndUnfitOnesAreIgnored) {
  // Each value tests another case: a plain number is taken, " 60" is taken in spite of its space,
  // "3 stars" is no number and leaves the default of 2, and 24 is refused so that the reset stays
  // at 14.
  UseRemoteSettings(R"({"star_revive_start": 5, "star_revive_increase": "3 stars", "android_time_show_ads": " 60",
                        "daily_reward_time_reset": 24, "vqx_Remove_Ads_Pack": {"_name": "Peace and Quiet"}})");
  BootRegular();
  const GameDesignParam& tuning = *GameDesignParam::Instance;
  EXPECT_EQ(tuning.star_revive_start, 5);
  EXPECT_EQ(tuning.star_revive_increase, 2);
  EXPECT_EQ(tuning._timeShowAdsAfterGame, 60);
  EXPECT_EQ(tuning.daily_reward_time_reset, 14);
  EXPECT_EQ(PromotionConfig::Instance->_promotionDetail.at(13)._name, "Peace and Quiet");
  // The changed pack is also written to disk, not just held in memory.
  EXPECT_THAT(Files::Read(data / "promotion.json"), HasSubstr("Peace and Quiet"));
}

TEST_F(Remote, OneBadPackTextLeavesTheWholeCatalogueAsItWas) {
  // The first pack is sound and the second is cut off in the middle. Since the packs are taken
  // together or not at all, the good one is dropped too, while the plain number beside them still
  // applies.
  UseRemoteSettings(
      R"({"vqx_Head_Start_Pack": {"_name": "Changed"}, "vqx_Remove_Ads_Pack": "{cut short", "daily_reward_time_reset": 9})");
  BootRegular();
  EXPECT_EQ(GameDesignParam::Instance->daily_reward_time_reset, 9);
  EXPECT_NE(PromotionConfig::Instance->_promotionDetail.at(0)._name, "Changed");
  // The entries after the bad pack are still there, so the catalogue was not left half filled.
  EXPECT_NE(PromotionConfig::Instance->_promotionDetail.at(14)._name, "");
  EXPECT_THAT(Files::Read(data / "promotion.json"), testing::Not(HasSubstr("Changed")));
}

TEST_F(Achievements, TheHiddenSyncButtonGivesUpUnlessASyncAnswersInTime) {
  BootRegular();
  Play("wait 2\ntap @gameService\nwait 1.2\nabsent @sync");
  // The button is hidden in normal play, as the line above checks, so the test switches it on
  // itself.
  HudController::Instance->_hudGameService->Owner().At("sync").SetActive(true);
  // Nothing has answered this tap, and after three seconds no dialog is left on the screen.
  Play("wait 0.1\ntap @sync\nwait 3\nabsent @dialog");

  // Set before the second tap, so that its wait counts from now.
  SaveGame::_this->_timeSynsTimeOut = Clock::Now();
  Play("tap @sync\nwait 3");
  // The test plays the part of the service: the result arrives after the tap, and the matching
  // message must then appear.
  SaveGame::_this->_resultSyn = SaveGame::SynResult::LocalIsNew;
  Play("until \"Your data has upload to Icloud!\" 3");
}

TEST_F(Analytics, ARunWithAReviveAndItsRestartAreReportedInOrder) {
  UseSave("settled");
  Boot();
  Play(
      "wait 12\ntap @start\nwait 2\ntap @run\nautopilot 25\nstumble\nuntil @reviveVideo 8\nwait 1\ntap "
      "@reviveVideo\nwait 12");
  // The second death is not paid for, so this run ends here and the restart below begins another.
  FinishRunUpTo("Restart");
  Play("wait 3\ntap @restart\nwait 2\ntap @run\nwait 3");

  std::vector<std::string> runs = Events("world_run_numbers", "Log_Event");
  // How many stars are picked up depends on the run, so those events are taken out before the
  // order is compared.
  std::erase(runs, "star_collected");
  // The restart reports a retry and then an ordinary start, so normal_run stands at both ends.
  EXPECT_THAT(runs, ElementsAre("normal_run", "1st_revive", "normal_run_complete", "normal_run_retry", "normal_run"));
  // One Init for each death: the first is followed by its payment, the second by nothing because
  // it was declined.
  EXPECT_THAT(Events("revive_world", "status"), ElementsAre("Init", "Video Ads", "Init"));
  // Declining is counted when the ring runs out, and again at the skip.
  EXPECT_THAT(Events("Ads_Performance", "Normal_Mode"), ElementsAre("Ads_Revive_with_try_1", "No_Revive", "No_Revive"));
  // Two runs were started, so the map and the running state are reported twice. Just one of them
  // finished, and the coins are counted once.
  EXPECT_THAT(Events("Play_Performance", "Normal_Mode"), ElementsAre("Map - Dori", "Map - Dori"));
  EXPECT_EQ(Events("State_Game_Init", "State").back(), "7");
  EXPECT_EQ(Events("Running_State", "Mode_Basic_Normal").size(), 2u);
  EXPECT_EQ(Events("coin_tracking", "coins").size(), 1u);
}

TEST_F(Analytics, TheTutorialReportsEachLessonAndNoNormalRunBeforeItsEnd) {
  // No save is prepared, so the game treats this as a new player and the first run is the
  // tutorial.
  Boot();
  Play("wait 1\ntap @accept\nwait 2\ntap @start\nautopilot 60\nuntil \"Zezezas\" 20");

  const std::vector<std::string> steps = Events("Step_Tutorial", "Step");
  // This has to stop the test, as front and back may not be called on an empty list.
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front(), "1");
  EXPECT_EQ(steps.back(), "8");
  // The steps in between are looked for one by one, so a lesson reported more than once does not
  // fail the test.
  for (const char* step : {"2", "3", "4", "5", "6", "7"}) EXPECT_THAT(steps, testing::Contains(step));
  EXPECT_THAT(Events("world_run_numbers", "Log_Event"), testing::Not(testing::Contains("normal_run")));
  EXPECT_EQ(Events("State_Game_Init", "State").back(), "7") << "the first run of the launch";
}

TEST_F(Analytics, EachBoostIsReportedWhenItStarts) {
  UseSave("settled");
  Boot();
  // The head start is chosen before the run, while the magnet and slow motion are tapped during
  // it, after the jump that ends the wait at the mark.
  Play(
      "wait 1\ntap @start\nuntil \"Select Boosts\" 1\nwait 0.6\ntap @headStart\ntap @run\nuntil \"Jump at the mark!\" "
      "20\nwait 5\nkey Space\nautopilot 1\ntap @magnet\ntap @slowMotion\nautopilot 1");

  // In the order they took effect, one entry each.
  EXPECT_THAT(Events("Boosts_Performance", "Used"), ElementsAre("Head Start", "Coin Magnet", "Slo-Mo"));
}

TEST_F(Analytics, ATreasureHuntRunIsReportedAsAnEventRun) {
  UseSave("settled");
  UseRemoteSettings(R"({"COUNT_PLAY_SHOW_PROMO_1": 99, "COUNT_PLAY_SHOW_PROMO_2": 99})");
  Boot();
  Play(
      "wait 2\ntap @HudWeeklyEven\nuntil \"Play Free\" 5\nwait 2\ntap \"Play Free\"\nuntil \"Select Boosts\" 2\nwait "
      "0.7\ntap @run\nuntil @eventBanner 6\nautopilot 20");
  // An event run ends at a button of its own instead of the restart.
  FinishRunUpTo("@playEvent");

  const std::vector<std::string> hunt = Events("new_event_log", "info_log");
  // The first and last entries are read below, so an empty list must stop the test here.
  ASSERT_FALSE(hunt.empty());
  EXPECT_EQ(hunt.front(), "free_start");
  EXPECT_EQ(hunt.back(), "run_finish");
  // Event and normal runs send the same event under different keys. From here on the event key is
  // expected to be filled and the normal one empty, so a run counted on both sides fails.
  EXPECT_THAT(Events("Play_Performance", "Event_Mode"), ElementsAre("Play Free"));
  EXPECT_THAT(Events("Play_Performance", "Normal_Mode"), testing::IsEmpty());
  EXPECT_EQ(Events("Running_State", "Event_Mode").size(), 1u);
  EXPECT_THAT(Events("Running_State", "Mode_Basic_Normal"), testing::IsEmpty());
  // The runner died once and no revive was bought, so the offer stands alone.
  EXPECT_THAT(Events("revive_event", "status"), ElementsAre("Init"));
  EXPECT_THAT(Events("revive_world", "status"), testing::IsEmpty());
  EXPECT_THAT(Events("Ads_Performance", "Normal_Mode"), testing::IsEmpty());
  std::vector<std::string> runs = Events("world_run_numbers", "Log_Event");
  std::erase(runs, "star_collected");
  EXPECT_THAT(runs, testing::IsEmpty()) << "an event run is no normal run, nor its completion";
}

TEST_F(Analytics, EachReviveOnTheEventRoadIsReportedByTheChestsReachedAndHowItWasPaid) {
  // Fifty stars, so that the second revive can be paid for with them.
  UseSave("settled", R"({"_star": 50})");
  UseRemoteSettings(R"({"COUNT_PLAY_SHOW_PROMO_1": 99, "COUNT_PLAY_SHOW_PROMO_2": 99})");
  Boot();
  Play(
      "wait 2\ntap @HudWeeklyEven\nuntil \"Play Free\" 5\nwait 2\ntap \"Play Free\"\nuntil \"Select Boosts\" 2\nwait "
      "0.7\ntap @run\nuntil @eventBanner 6\nautopilot 25");
  MainCharacter& runner = *MainCharacter::_this;
  // The video on the first death; stars once the ring has run out; the video again past both chests.
  for (const auto& [button, normalChest, hardChest] :
       {std::tuple{"@reviveVideo", false, false}, {"@reviveStars", true, false}, {"@reviveVideo", true, true}}) {
    // The chests are marked as reached by hand, since playing that far would take too long to be
    // dependable. The flags choose the report: none gives revive_1, the normal chest revive_2, and
    // both revive_3.
    runner._pasNo = normalChest;
    runner._pasHa = hardChest;
    // The wait for stars is six seconds instead of one, long enough for the ring to run out before
    // the tap.
    Play(std::string("stumble\nuntil @reviveVideo 8\n") +
         (button == std::string("@reviveStars") ? "wait 6\n" : "wait 1\n") + "tap " + button + "\nwait 4\nautopilot 2");
  }

  std::vector<std::string> hunt = Events("new_event_log", "info_log");
  // The starts, chests and other entries of the hunt are removed, which leaves the revives to
  // compare.
  std::erase_if(hunt, [](const std::string& entry) { return !entry.starts_with("revive_"); });
  EXPECT_THAT(hunt, ElementsAre("revive_1", "revive_2", "revive_3"));
  EXPECT_THAT(Events("revive_event", "status"), ElementsAre("Init", "Video Ads", "Init", "Star", "Init", "Video Ads"));
  // No_Revive comes before the star revive because the ring had already run out by then. It is
  // counted once here, as the offer was never skipped.
  EXPECT_THAT(Events("Ads_Performance", "Event_Mode"),
              ElementsAre("Ads_Revive_with_try_1", "No_Revive", "Star_Revive_with_try_2", "Ads_Revive_with_try_3"));
  EXPECT_THAT(Events("revive_world", "status"), testing::IsEmpty());
}

TEST_F(Analytics, RevivesAreCountedByTheirPriceAndAnInsaneRunByItsMode) {
  UseSave("insane");
  // With a first price of 1 and a step of 1, three revives cost 1, 2 and 3, so the number after
  // try_ equals the number of the revive.
  UseRemoteSettings(R"({"star_revive_start": 1, "star_revive_increase": 1})");
  Boot();
  Play("wait 1.5\ntap @insaneMode\nwait 1\nautopilot 25");
  // Each round dies, revives with the video and runs on for two seconds, so that the next stumble
  // meets a running character.
  for (int revive = 0; revive < 3; ++revive)
    Play("stumble\nuntil @reviveVideo 8\nwait 1\ntap @reviveVideo\nwait 4\nautopilot 2");
  FinishRunUpTo("Restart");
  Play("wait 3\ntap @restart\nwait 2\ntap @run\nwait 3");

  std::vector<std::string> runs = Events("world_run_numbers", "Log_Event");
  std::erase(runs, "star_collected");
  // A player past Normal plays no "normal run", whatever the mode.
  EXPECT_THAT(runs, ElementsAre("1st_revive", "2nd_revive", "3rd_revive", "insane_run_complete", "insane_run_retry"));
  // A superset is enough, since declining the last offer adds entries that this test does not
  // compare.
  EXPECT_THAT(Events("Ads_Performance", "Normal_Mode"),
              testing::IsSupersetOf({"Ads_Revive_with_try_1", "Ads_Revive_with_try_2", "Ads_Revive_with_try_3"}));
  // An insane run leaves nothing under the key of the normal mode.
  EXPECT_THAT(Events("Running_State", "Mode_Basic_Normal"), testing::IsEmpty());
}

}  // namespace
}  // namespace vellora::test
