#include "engine/core/clock.h"
#include "engine/core/templates.h"
#include "engine/ui/widgets.h"
#include "game/rewards/daily/daily_quest.h"
#include "game/rewards/quests/effect_hud_quest_complete.h"
#include "game/rewards/quests/quest_hud_manager.h"
#include "game/screens/hud/main_top_hud.h"
#include "rewards_test.h"

namespace vellora {
namespace {

using Quests = test::RewardsTest;
using State = SaveGame::enumQuestState;

std::string TextOfRow(int row) {
  return QuestHudManager::RowText(Design()._FileVellora_Challenges._Sheetquest_design[row]);
}

TEST_F(Quests, RowsSayTheirGoalAndTheirProgress) {
  Begin(R"({"countPerfectLanding": 3})");
  const std::pair<int, const char*> times[] = {
      {45, "45 seconds"}, {60, "1 minute"}, {119, "1 minute 59 seconds"}, {120, "2 minutes"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(QuestHudManager::GetTimeString(seconds), text);
  EXPECT_THAT(QuestHudManager::RowText({.quest_id = "survice_01", .value = 90}, 99.9f),
              ::testing::AllOf(::testing::HasSubstr("1 minute 30 seconds"), ::testing::EndsWith(" (99%)")));
  for (const float percent : {0.5f, 100.0f}) {
    EXPECT_THAT(QuestHudManager::RowText({.quest_id = "land_02", .value = 4}, percent),
                ::testing::Not(::testing::HasSubstr("%")));
  }
  EXPECT_EQ(QuestHudManager::RowText({.quest_id = "score_02", .value = 4000}), "Score 4,000 points in total");
  EXPECT_EQ(QuestHudManager::RowText({.quest_id = "LAND_02"}), "");
  EXPECT_EQ(QuestHudManager::GetPercentComplete(enumTypeQuest::land_02, 4), 75);
  EXPECT_EQ(QuestHudManager::GetPercentComplete(enumTypeQuest::land_02, 0), 0);
  EXPECT_EQ(QuestHudManager::GetPercentComplete(enumTypeQuest::land_01, 4), 0);
}

TEST_F(Quests, TheyDropInAtTheStartShowInAPauseAndRaiseTheLevelWhenAllAreDone) {
  Begin(R"({"_countPlay": 1, "_countRun": 1})");
  const float multiplier = SaveGame::_this->GetCurrentMultiScore();
  Play("tap @start");
  player->WaitUntilVisible(TextOfRow(0), 6);
  Play("autopilot 45\nkey Escape\nuntil Challenges\nwait 1");
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(player->Sees(TextOfRow(row)));
  Play("tap \"Tap to resume\"\nautopilot 30\nstumble");
  PassGameOverUntil("Challenges");
  player->WaitUntilVisible(TextOfRow(3), 10);
  EXPECT_EQ(Save().currentQuestGroup, 1);
  EXPECT_GT(SaveGame::_this->GetCurrentMultiScore(), multiplier);
  EXPECT_THAT(player->Sounds(), ::testing::IsSupersetOf({"quest_tick", "quest_tick", "quest_tick"}));

  // The settings show the new group too.
  Play("until \"Tap to\" 20\nwait 1\ntap \"Tap to\"");
  ReachIdleMenu();
  Play("tap @settingTab\nwait 1.5\ntap @challengeTitle\nwait 1");
  for (int row = 3; row < 6; ++row) EXPECT_TRUE(player->Sees(TextOfRow(row)));
}

TEST_F(Quests, WithEveryGroupDoneThePanelPromisesMore) {
  Begin();
  Save().currentQuestGroup = Design()._FileVellora_Challenges._Sheetquest_design.totalData / 3 - 1;
  Save().questState.assign(3, State::Complete);
  Hud().LoadChallenges(false, false);
  Play("until \"more challenges are coming soon\" 2");
  EXPECT_EQ(Object::FindNamed("level")->Require<ui::Text>().GetText(), std::to_string(Save().currentQuestGroup + 2));
}

TEST_F(Quests, NoticesComeOneAtATime) {
  Begin();
  Save().dailyQuest.QuestState = State::Doing;
  auto& notices = Templates::Spawn<EffectHudQuestComplete>("Hud/QuestCompleteNotice", &Hud().Owner());
  notices.AddCompleteQuest("first");
  EXPECT_FALSE(notices.GetCoroutineQuestEffect().IsRunning()) << "held back while the daily quest is open";
  Save().dailyQuest.QuestState = State::Complete;
  notices.AddCompleteQuest("second");
  EXPECT_TRUE(notices.GetCoroutineQuestEffect().IsRunning());
  Play("wait 2\nexpect first\nabsent second\nwait 2\nexpect second\nwait 3\nabsent second");
  EXPECT_FALSE(notices.GetCoroutineQuestEffect().IsRunning());
}

TEST_F(Quests, TheDailyLadderTurnsOverAtTwo) {
  Begin();
  struct Case {
    State state;
    int day, group;
    double hoursLate;
    int nextDay, nextGroup, daysCounted;
  };
  constexpr Case kCases[] = {{State::Complete, 1, 0, 1, 2, 0, 0},   {State::Complete, 4, 1, 1, 4, 2, 0},
                             {State::Complete, 4, 4, 1, 4, 4, 0},   {State::Complete, 2, 0, 49, 1, 0, 2},
                             {State::PreCompete, 2, 0, 1, 1, 0, 1}, {State::None, 0, 0, 1, 0, 0, 1}};
  for (const Case& day : kCases) {
    Save().dailyQuest = {day.group, day.day, Clock::Now().AddHours(-day.hoursLate), day.state};
    Save().dayNewApp = 0;
    Save().currentRoadChestCollected = 3;
    Hud()._dailyQuest->ConfigValue();
    const SaveGame::DailyQuest& quest = Save().dailyQuest;
    EXPECT_EQ(std::tie(quest.CurrentIndex, quest.CurrentGroup, Save().dayNewApp),
              std::tie(day.nextDay, day.nextGroup, day.daysCounted));
    EXPECT_EQ(quest.TimeToReset, DateTime(2027, 1, 6, 14));
    EXPECT_EQ(Save().currentRoadChestCollected, 0);
  }

  DailyQuest& quest = *Hud()._dailyQuest;
  ASSERT_TRUE(quest.DoingDailyQuest());
  // The run's counter hands on the distance run so far.
  MainTopHud& top = *MainTopHud::Instance;
  quest.doingDailyQuest = false;
  top.UpdateDailyQuest(quest.GetCurrentMaxDistance() / 2);
  EXPECT_EQ(quest.currentPercentComplete, 0);
  quest.doingDailyQuest = true;
  top.UpdateDailyQuest(quest.GetCurrentMaxDistance() / 2);
  EXPECT_FLOAT_EQ(quest.currentPercentComplete, 0.5f);
  quest.UpdateDistance(1, quest.GetCurrentMaxDistance() - 1);
  EXPECT_FALSE(quest.CheckGetReward());
  quest.UpdateDistance(0, quest.GetCurrentMaxDistance());
  EXPECT_TRUE(quest.CheckGetReward());
}

TEST_F(Quests, TheDailyBoardMarksTodayAndFillsItsRingThroughTheDay) {
  Begin();
  Save().dailyQuest = {0, 2, Clock::Now().AddHours(6), State::Doing};
  const Object& days = Templates::Spawn("Hud/HudDailyInfo", &Hud()._opacityScreen->Owner()).At("days");
  Play("wait 1\nexpect Today\nexpect \"Day 2\"\nabsent \"Day 3\"");
  EXPECT_TRUE(days.Child(1).At("check").IsActive());
  EXPECT_NEAR(days.Child(2).At("ring").Require<ui::Image>().Fill(), 0.75, 0.01);
  Play("absent @start\ntap @close\nwait 1\nabsent Today\nexpect @start");
}

}  // namespace
}  // namespace vellora
