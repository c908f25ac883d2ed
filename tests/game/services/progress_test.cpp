#include "engine/io/files.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/game_design_param.h"
#include "game/services/analytics/engine_analytics_lumo_helper.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/analytics/firebase_log.h"
#include "game/services/game_services/achivement_config.h"
#include "game/services/game_services/ios_game_center.h"
#include "game/services/services_test.h"
#include "game/shops/promotions/promotion_config.h"
#include "platform/local/local_game_service.h"

namespace vellora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using State = SaveGame::enumQuestState;
using Achievements = ServicesTest;
using Analytics = ServicesTest;
using Remote = ServicesTest;

int FirstAchievementOf(const std::string& kind) {
  const auto& sheet = Design()._FileVellora_Challenges._Sheetachievements;
  return static_cast<int>(std::ranges::find_if(sheet, [&](const auto& row) { return row.quest_ios_type == kind; }) -
                          sheet.begin());
}

TEST_F(Achievements, GameOverReportsTheScoreAndTheProgress) {
  BootRegular();
  Play("wait 2\ntap @start\nautopilot 12");
  FinishRunUpTo("Restart");
  Play("wait 5");
  const auto& service = dynamic_cast<platform::LocalGameService&>(platform::Services::Get().Games());
  ASSERT_GT(SaveGame::Data().highScore, 0);
  EXPECT_EQ(service.Leaderboard("high_score").at(0).score, std::floor(SaveGame::Data().highScore));
  EXPECT_GT(service.Achievements().at(FirstAchievementOf("score_01")).percent, 0);
}

TEST_F(Achievements, PlayTimeCountsInHoursAndProgressNeverFalls) {
  BootRegular();
  const int index = FirstAchievementOf("time_01");
  const int hours = Design()._FileVellora_Challenges._Sheetachievements[index].quest_ios_value;
  const auto& entry = SaveGame::Data().listAchivementDetail.at(index);
  for (const auto& [share, percent, state] :
       {std::tuple{0.4f, 40.0f, State::Doing}, {0.3f, 40.0f, State::Doing}, {2.0f, 100.0f, State::Complete}}) {
    SaveGame::Data().achivementSecondPlay = share * hours * 3600;
    AchivementConfig::_this->ReportAchivement();
    Play("wait 0.1");
    EXPECT_NEAR(entry._percent, percent, 0.01f);
    EXPECT_EQ(entry.state, state);
  }
}

TEST_F(Achievements, ACompletionThatWasNotHeardIsSentAgain) {
  BootRegular();
  const int index = FirstAchievementOf("jump_01");
  const auto& entry = SaveGame::Data().listAchivementDetail.at(index);
  SetFault(platform::Service::Games, platform::Fault::Fail);
  AchivementConfig::_this->CompleteAchivement(index);
  Play("wait 0.1");
  EXPECT_EQ(entry.state, State::PreCompete);

  SetFault(platform::Service::Games, platform::Fault::None);
  AchivementConfig::_this->ReportAchivement();
  Play("wait 0.1");
  EXPECT_EQ(entry.state, State::Complete);

  std::optional<bool> heardByTheTwin;
  IOSGameCenter::_this->ReportAchivement("any", 0, 50, [&](bool success, auto&&...) { heardByTheTwin = success; });
  EXPECT_EQ(heardByTheTwin, false);
}

TEST_F(Analytics, EventsWaitForThePlatformAndCarryTheirExactValues) {
  Stage();
  Firebase_Analytics::Analytics_Coin_Tracking(50);
  EngineAnalyticsLumoHelper::ANALYTIC_ANDROID_USER_COMPLETE_QUEST(3);
  Firebase_Analytics::FirebaseAvailable = true;
  for (const double coins : {149, 150, 1049}) Firebase_Analytics::Analytics_Coin_Tracking(coins);
  for (const int world : {0, 1, 2}) Firebase_Analytics::Analytics_spend_star_world(world);
  Firebase_Analytics::Analytics_Promotion_Performance(15, "OK");

  EXPECT_THAT(Events("coin_tracking", "coins"), ElementsAre("100", "150", "1,000"));
  EXPECT_THAT(Events("Spend_Currency", "Star"), ElementsAre("world - Dori", "world - ", "world - Ice"));
  const std::string lines = Files::Read(data / "analytics.jsonl");
  EXPECT_THAT(lines, HasSubstr(R"({"name":"Promotion_Performance","params":{}})"));
  EXPECT_THAT(lines, HasSubstr(R"({"name":"Android_User_Complete_Quest","params":{"Complete RoadID: ":3}})"));
}

TEST_F(Analytics, LocalCountersOutlastTheirComponent) {
  Stage();
  auto& first = Object::Create("first").Add<Firebase_Log>();
  first.Load();
  first._logDetail._run_finish = 7;
  first.Save();
  auto& second = Object::Create("second").Add<Firebase_Log>();
  second.Load();
  EXPECT_EQ(second._logDetail._run_finish, 7);
}

TEST_F(Remote, SettingsRetuneTheGameAndUnfitOnesAreIgnored) {
  UseRemoteSettings(R"({"star_revive_start": 5, "star_revive_increase": "many", "android_time_show_ads": 60,
                        "daily_reward_time_reset": 24, "vqx_Remove_Ads_Pack": {"_name": "Peace and Quiet"}})");
  BootRegular();
  const GameDesignParam& tuning = *GameDesignParam::Instance;
  EXPECT_EQ(tuning.star_revive_start, 5);
  EXPECT_EQ(tuning.star_revive_increase, 2);
  EXPECT_EQ(tuning._timeShowAdsAfterGame, 60);
  EXPECT_EQ(tuning.daily_reward_time_reset, 14);
  EXPECT_EQ(PromotionConfig::Instance->_promotionDetail.at(13)._name, "Peace and Quiet");
  EXPECT_THAT(Files::Read(data / "promotion.json"), HasSubstr("Peace and Quiet"));
}

TEST_F(Remote, OneBadPackTextLeavesTheWholeCatalogueAsItWas) {
  UseRemoteSettings(
      R"({"vqx_Head_Start_Pack": {"_name": "Changed"}, "vqx_Remove_Ads_Pack": "{cut short", "daily_reward_time_reset": 9})");
  BootRegular();
  EXPECT_EQ(GameDesignParam::Instance->daily_reward_time_reset, 9);
  EXPECT_NE(PromotionConfig::Instance->_promotionDetail.at(0)._name, "Changed");
  EXPECT_NE(PromotionConfig::Instance->_promotionDetail.at(14)._name, "");
  EXPECT_THAT(Files::Read(data / "promotion.json"), testing::Not(HasSubstr("Changed")));
}

}  // namespace
}  // namespace vellora::test
