/*
 * Checks how events in a run turn into score, quest progress, relics and unlocked areas. The tests
 * boot the real game, edit the save or the design data in place, and then cause events by playing
 * on the plain or by calling the runner directly. Results are read from the runner's counters,
 * from the saved data and from the texts on screen. Data that the start of a run has to take up is
 * changed before StartRun.
 */
#include "engine/core/clock.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/pack/parser_extension.h"
#include "game/localisation/service/localized_helper.h"
#include "game/run/runner/runner_test.h"

namespace vellora::test {
namespace {

using save::Relic;
using enum enumTypeQuest;

class Scoring : public RunnerTest {
 protected:
  // Returns its bonus.
  static float Wear(Relic::typeRelic relic) {
    // The enum's value is the index both in the saved list and in the design sheet, so the two
    // must keep the same order.
    Save()._listRelic.at(static_cast<int>(relic))._state = Relic::StateRelic::Relic_Active;
    return Design()._FileVellora_Relic._SheetRelics[static_cast<int>(relic)].multiply_score;
  }
  static float Progress(enumTypeQuest kind, float goal) {
    // The quest in slot 0 is put back to Doing before each query, so a state left by one query
    // cannot affect the next.
    Save().questState.at(0) = save::enumQuestState::Doing;
    return Runner().GetPercentComplete(0, kind, goal);
  }
  static float SpeedFactor() { return Design()._FileVellora_Overall._SheetScoreBySpeed[0].multiply_score; }
};

TEST_F(Scoring, ATrickShotShowsItsOwnNameAndPaysItsOwnRelicsASecondLater) {
  StartOnPlain();
  const float multiplier =
      SaveGame::_this->CurrentMultiScore + Wear(Relic::typeRelic::Hand_of_Midas) + Wear(Relic::typeRelic::Yawning_Jar);
  // Worn too but left out of the expected multiplier, so the closing check fails if this relic is
  // paid for a trick shot of this kind.
  Wear(Relic::typeRelic::Blood_Ring);
  // A reference, so the later checks read the live total and not the value from before the trick
  // shot.
  const double& bonus = Runner()._varQuestCheck._varQuestBonusScore.totalInOneRun;

  Runner().CompleteTrickShot(MainCharacter::CollectCompleteFormOfCoin);
  player->Wait(0.9);
  EXPECT_TRUE(player->Sees(LocalizedHelper::GetTranslatedTextByKey("TXT_TRICK_SHOT_1")));
  // At 0.9 seconds the banner is up but nothing is paid yet. The next 0.2 seconds pass the
  // one-second mark.
  EXPECT_EQ(bonus, 0);
  player->Wait(0.2);
  EXPECT_NEAR(bonus, SpeedFactor() * multiplier * ParserExtension::GDTrickShot().GetValue(0) * 0.5, 1e-3);
}

TEST_F(Scoring, EachTrickShotsBannerShowsItsOwnName) {
  StartOnPlain();
  const std::pair<MainCharacter::enumTypeTrickShot, const char*> banners[] = {
      {MainCharacter::CollectCompleteFormOfCoin, "Perfect Grind"},
      {MainCharacter::PassThroughCanyon, "Chasm Pass"},
      {MainCharacter::PerformPerfectJump, "Precise Jump"},
      {MainCharacter::LandInTheMiddleOfThePlatform, "Perfect Landing"},
  };
  for (const auto& [kind, name] : banners) {
    SCOPED_TRACE(name);
    Runner().CompleteTrickShot(kind);
    player->Wait(0.5);
    // Looks for all four names each time, so a banner that shows the wrong name, or an extra one,
    // fails as well.
    for (const auto& [other, otherName] : banners) EXPECT_EQ(player->Sees(otherName), other == kind) << otherName;
    // Gives the banner time to go, or its name would still be seen in the next round.
    player->Wait(3);
  }
}

TEST_F(Scoring, AFeatKeepsItsRelicPayingForTenSeconds) {
  StartOnPlain();
  const float bonus = Wear(Relic::typeRelic::Golden_Compass);
  // Read after the relic is worn, so the later difference comes from the feat alone and not from
  // wearing it.
  const float plain = Runner().GetMultiScore();
  // Ahead makes a trigger of every tag but Obstacle, so the runner passes through this one, a unit
  // ahead, almost at once.
  Ahead("SandFallColide", 1);
  player->Wait(9.9);
  EXPECT_FLOAT_EQ(Runner().GetMultiScore(), plain + SpeedFactor() * bonus);
  player->Wait(0.3);
  EXPECT_FLOAT_EQ(Runner().GetMultiScore(), plain);
}

TEST_F(Scoring, ASteeredLandingInTheMiddleCountsForEveryQuestThatItFits) {
  StartOnPlain(15);
  Ground(30, 500);
  // The trigger spans z 37 to 67 and its underside rests on the top of the ground, one unit below
  // kPlainHeight. The leap over the gap from 15 to 30 has to come down inside that span.
  Place(fmt::format(R"(<Collider tag="TrickshotsPerfectLanding" trigger="true" size="400 0.4 30" position="0 {} 52"/>)",
                    kPlainHeight - 0.8f));
  Ahead("hintHighJump", 0);
  Ahead("TrickshotsPassThroughCanyon", 25);
  Leap();
  // Steering happens in the air, between 0.3 and 0.8 seconds after take-off, so the landing counts
  // as a steered one.
  Play("wait 0.3\nkey Right down\nwait 0.5\nkey Right up");
  Await([] { return Runner().IsGround(); });
  Play("key Space\nwait 0.1");

  for (const enumTypeQuest kind : {jump_01, land_01, landtrick_02, landtrick_08, chasm_01, combo_charm_land_01,
                                   single_touch_01, single_touch_04, moment_land_jump_01, moment_land_jump_04}) {
    // These kinds are complete after one fitting feat although the goal passed in is 5, unlike
    // land_04 below.
    EXPECT_EQ(Progress(kind, 5), 100) << static_cast<int>(kind);
  }
  for (const enumTypeQuest kind : {landtrick_01, combo_land_jump_01, double_jump_01, hit_sandfall_1, cloud_01}) {
    EXPECT_EQ(Progress(kind, 5), 0) << static_cast<int>(kind);
  }
  // One landing out of five is 20 percent. A goal of zero gives 0 instead of a division by zero.
  EXPECT_EQ(Progress(land_04, 5), 20);
  EXPECT_EQ(Progress(land_04, 0), 0);
}

TEST_F(Scoring, CoinsCountAcrossRunsAndWaitingOnAScreenCountsForNothing) {
  BootWith(R"({"totalCoinCollect": 7})");
  StartRun();
  MoveToPlain();
  Runner().AddCoin(false);
  // Puts the second coin in the air, which is what sets the count of coins taken while jumping
  // apart from the total.
  Play("key Space\nwait 0.2");
  Runner().AddCoin(false);
  Play("wait 1.8\nkey Escape\nwait 20");
  // The 0.2 and 1.8 seconds after the jump make 2 of the 10 wanted, or 20 percent. The 20 seconds
  // after Escape would push this far beyond the tolerance if they counted.
  EXPECT_NEAR(Progress(run_not_touch_01, 10), 20, 2);
  // The 7 coins from the save and the 2 of this run make 9 of 10.
  EXPECT_EQ(Progress(coin_02, 10), 90);

  Runner().OnDie(MainCharacter::HitObstacleWhenRun);
  EXPECT_EQ(Save().totalCoinCollect, 9);
  EXPECT_EQ(Save().totalCoinCollectWhileJumping, 1);
}

TEST_F(Scoring, ARunThatOpensANewQuestGroupTracksThatGroup) {
  BootWith(R"({"currentQuestGroup": 0, "questState": [2, 2, 2], "countPerfectJump": 40})");
  StartRun();
  // Stops the test here on failure, since the row checked next is right only for group 1: three
  // rows to a group, so its first is row 3.
  ASSERT_EQ(Save().currentQuestGroup, 1);
  EXPECT_EQ(Runner().listQuestStatus.at(0).questDetail.quest_id,
            Design()._FileVellora_Challenges._Sheetquest_design[3].quest_id);
  EXPECT_EQ(Runner().listQuestStatus.at(0).state, save::enumQuestState::Doing);
  Runner().OnDie(MainCharacter::HitObstacleWhenRun);
  // The 40 saved under the old group must not give the new group a head start.
  EXPECT_EQ(Save().countPerfectJump, 0);
}

TEST_F(Scoring, TheTimedTrophyQuestEmptiesItsCountOnlyOnceItsTimeHasCome) {
  BootWith();
  // No group of the design holds the quest: the player's present one is given it.
  auto& sheet = GameDesign::Instance()._FileVellora_Challenges._Sheetquest_design;
  // The rows are copied, edited and assigned back as a whole. A group has three rows, so its
  // number times 3 plus 1 is the group's second quest.
  std::vector<design::QuestRow> rows(sheet.begin(), sheet.end());
  const int row = Save().currentQuestGroup * 3 + 1;
  rows.at(row).quest_id = Design()._FileVellora_Challenges._Sheetquest_type[static_cast<int>(trophy_06)].quest_id;
  rows.at(row).value_2 = 30;
  sheet.Assign(rows);
  Save().questState.assign(3, save::enumQuestState::Doing);
  // Respawn and StartRun come after the edit, so that the run begins with the changed quest.
  Runner().Respawn();
  StartRun();
  auto& trophies = Runner()._varQuestCheck._varQuestTrophy;

  trophies.totalInGame = 4;
  // With the due time a minute ahead the count of 4 stays. With it a minute past, the count is
  // emptied and the next due time is set 30 minutes on, as value_2 says.
  Save().timeResetCollectTrophy = Clock::Now().AddMinutes(1);
  Runner().UpdateTimeCollectTrophy();
  EXPECT_EQ(trophies.totalInGame, 4);
  Save().timeResetCollectTrophy = Clock::Now().AddMinutes(-1);
  Runner().UpdateTimeCollectTrophy();
  EXPECT_EQ(trophies.totalInGame, 0);
  EXPECT_EQ(Save().timeResetCollectTrophy, Clock::Now().AddMinutes(30));

  trophies.totalInGame = 3;
  Save().countTrophyTake = 5;
  // The due time is now half an hour away, so this shows that the direct reset does not wait for
  // it and also clears the saved count.
  Runner().ResetTrophyCollect_6();
  EXPECT_EQ(trophies.totalInGame, 0);
  EXPECT_EQ(Save().countTrophyTake, 0);
}

TEST_F(Scoring, EachNewRoadUnlocksOneAreaAndTheFirstBringsHard) {
  StartOnPlain();
  const auto& areas = Design()._FileVellora_Overall._SheetDori_Area;
  const std::vector<bool>& unlocked = Save()._listWorld.at(0)._unlockArea;
  Runner().CurrentRoad = {._indexArea = areas[1].Segment_ID};
  // The road belongs to the second area, so at most two can open: the first call opens one, the
  // second another, and the third finds nothing left to open.
  for (const int count : {1, 2, 2}) {
    Runner().CheckUnlockArea();
    EXPECT_EQ(std::ranges::count(unlocked, true), count);
    EXPECT_EQ(Save()._typeCurrentPlay, save::TypeDifficult::Hard);
  }
  EXPECT_FALSE(Save()._listWorld.at(1)._unlock);
  // Only a road of the last area opens the next world, which was still locked a moment ago.
  Runner().CurrentRoad->_indexArea = areas[areas.totalData - 1].Segment_ID;
  Runner().CheckUnlockArea();
  EXPECT_TRUE(Save()._listWorld.at(1)._unlock);
}

TEST_F(Scoring, OnlyItsOwnKindOfFeatUnlocksTheCharactersRelic) {
  StartOnPlain();
  Relic& relic = Save()._listRelic.at(Runner()._indexRelicQuest);
  relic._typeQuest = Relic::TypeQuest::Collect_Coin;
  // One short of the goal, so a single fitting event completes the relic, and a trick shot wrongly
  // counted would show at once.
  relic._currentValue = Design()._FileVellora_Relic._SheetRelics[Runner()._indexRelicQuest].value - 1;
  Runner().CompleteTrickShot(MainCharacter::PassThroughCanyon);
  EXPECT_EQ(relic._state, Relic::StateRelic::Relic_Lock);
  Runner().AddCoin(false);
  EXPECT_EQ(relic._state, Relic::StateRelic::Relic_Complete);
  Play(R"(until "Relic is unlocked!")");
}

}  // namespace
}  // namespace vellora::test
