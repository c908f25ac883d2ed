// What playing does not show: which feats count for which quest, relic and unlock.
#include "game/foundation/design/game_design.h"
#include "game/run/road/road_test.h"
#include "game/run/road/texture_manager.h"
#include "game/run/runner/runner_test.h"
#include "game/run/scene/sun_follow.h"

namespace vellora::test {
namespace {

using save::Relic;
using enum enumTypeQuest;
using enum Relic::typeRelic;

// Of a goal of 100, and so the counter itself.
float Progress(enumTypeQuest kind) {
  // The first quest is set back to Doing on every call, so that no state left by an earlier check
  // can affect the reading.
  SaveGame::Data().questState.at(0) = save::enumQuestState::Doing;
  return std::round(MainCharacter::_this->GetPercentComplete(0, kind, 100));
}

class Feats : public RunnerTest {
 protected:
  // Compares the multiplier with the relic locked and with it active. The relic must not be active
  // beforehand, and it is locked again on return, so a test can ask repeatedly.
  static bool Pays(Relic::typeRelic kind) {
    Relic& relic = Save()._listRelic.at(static_cast<int>(kind));
    const float plain = Runner().GetMultiScore();
    relic._state = Relic::StateRelic::Relic_Active;
    const float worn = Runner().GetMultiScore();
    relic._state = Relic::StateRelic::Relic_Lock;
    return worn > plain;
  }

  // The quest of the character's own relic, changed to that kind.
  static const double& RunRelicQuest(Relic::TypeQuest kind) {
    Relic& relic = Save()._listRelic.at(Runner()._indexRelicQuest);
    relic._typeQuest = kind;
    // The assignment resets the counter and yields the counter itself, so the caller holds a live
    // reference and sees later landings without asking again.
    return relic._currentValue = 0;
  }

  // Onto a platform of its own, laid a hair above the last so that it is the one landed on.
  void LeapAndLand(bool perfectly) {
    Leap();
    const float z = Position().z;
    Ground(z + 20, z + 200, _drop -= 0.05f);
    if (perfectly) {
      // The trigger reaches from z + 30 to z + 70, where the leap comes down, and it rises with
      // the platform: a _drop of -0.05 puts it at kPlainHeight - 0.75.
      Place(fmt::format(
          R"(<Collider tag="TrickshotsPerfectLanding" trigger="true" size="400 0.4 40" position="0 {} {}"/>)",
          kPlainHeight - 0.8f - _drop, z + 50));
    }
    Await([] { return Runner().IsGround(); });
  }

 private:
  float _drop = 0;
};

TEST_F(Feats, ALeapSoonAfterALandingIsADoubleJumpAndAfterAQuickHopATriple) {
  StartOnPlain();
  const double& relicQuest = RunRelicQuest(Relic::TypeQuest::Double_Jump);
  JumpAndLand();
  player->Wait(1);
  LeapAndLand(true);
  EXPECT_EQ(Progress(double_jump_02), 0) << "a second is too long";
  EXPECT_FALSE(Pays(Yggdrasil_Berry));

  // Half a second after the landing still makes a double jump, where the full second before did
  // not, but it is too late for the quest that wants the next jump at once.
  player->Wait(0.5);
  LeapAndLand(false);
  EXPECT_EQ(Progress(double_jump_02), 1);
  EXPECT_EQ(Progress(double_jump_05), 0) << "its landing was not perfect";
  EXPECT_EQ(Progress(triple_jump_02), 0);
  EXPECT_EQ(Progress(moment_land_jump_03), 0) << "half a second is not at once";
  EXPECT_TRUE(Pays(Yggdrasil_Berry));
  EXPECT_FALSE(Pays(Invisible_Helmet));

  // No wait on either side of the hop: the leap before it, the hop and the leap after it form the
  // triple.
  JumpAndLand();
  LeapAndLand(true);
  for (const enumTypeQuest kind : {double_jump_05, triple_jump_02, triple_jump_05, moment_land_jump_03}) {
    EXPECT_EQ(Progress(kind), 1) << static_cast<int>(kind);
  }
  // The leap after half a second and the one after the hop count; the very first, a second late,
  // does not.
  EXPECT_EQ(relicQuest, 2);
  EXPECT_TRUE(Pays(Invisible_Helmet));
}

TEST_F(Feats, ARowOfPerfectLandingsCountsOnceForItsRelicUntilItIsBroken) {
  StartOnPlain();
  const double& rows = RunRelicQuest(Relic::TypeQuest::Pefect_Landing_A_Row);
  LeapAndLand(true);
  EXPECT_FALSE(Pays(King_Crown));
  LeapAndLand(true);
  LeapAndLand(true);
  EXPECT_TRUE(Pays(King_Crown));
  // The row is complete at the second perfect landing, and the third only extends it, so it is not
  // counted again.
  EXPECT_EQ(rows, 1);

  // The imperfect landing breaks the row, and the two after it make a second one. That gives a
  // longest row of 3 and a total of 5 perfect landings.
  for (const bool perfectly : {false, true, true}) LeapAndLand(perfectly);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(Progress(land_03), 3);
  EXPECT_EQ(Progress(land_04), 5);

  Runner().OnDie(MainCharacter::HitObstacleWhenRun);
  Runner().Respawn();
  // The respawn clears the count of the run, while this quest keeps its 5 across runs.
  EXPECT_EQ(Progress(land_02), 5);
  EXPECT_EQ(Progress(land_04), 0);
  EXPECT_FALSE(Pays(King_Crown));
}

// The sun's quest counts by day and the moon's at night; a landing at dusk or at dawn counts for neither.
TEST_F(Feats, ALandingCountsForTheSunOrTheMoonByTheHour) {
  StartOnPlain();
  SunFollow& sky = *SunFollow::_this;
  const struct {
    float hour;
    double sun, moon;
  } hours[] = {{12, 1, 0}, {6, 1, 0}, {18, 1, 0}, {18.3f, 0, 0}, {5.5f, 0, 0}, {18.5f, 0, 1}, {2, 0, 1}};
  for (const auto& [hour, sun, moon] : hours) {
    // Every keyframe at that hour holds the clock there.
    for (SunFollow::EnvironmentLighting& keyframe : sky.listSetting) keyframe.TimeTarget = hour;
    // Begin has to follow the change of the keyframes, since it sets the sky up from them.
    sky.Begin(TextureManager::Dori_Map, Runner().Owner(), Runner().MainLight);
    const double& sunQuest = RunRelicQuest(Relic::TypeQuest::Success_Landing_on_Sun);
    LeapAndLand(false);
    EXPECT_EQ(sunQuest, sun) << hour;
    // Both references name the same counter, and this call sets it back to 0. The sun's result
    // therefore has to be checked before the moon's quest is chosen.
    const double& moonQuest = RunRelicQuest(Relic::TypeQuest::Success_Landing_on_Moon);
    LeapAndLand(false);
    EXPECT_EQ(moonQuest, moon) << hour;
  }
}

TEST_F(Feats, TheMultiplierFollowsTheHourTheRecordTheSpeedAndTheDoubler) {
  BootWith(R"({"highScore": 1000})");
  StartRun();
  MoveToPlain();
  // The multiplier knows no dusk or dawn: 18.4 is still day and 18.5 is night, where a landing at
  // 18.3 counted for neither sun nor moon.
  for (const auto [hour, night] : {std::pair{12.0f, false}, {18.4f, false}, {18.5f, true}, {5.0f, true}}) {
    SunFollow::_this->CurrentTime = hour;
    EXPECT_EQ(Pays(Moon_Walker), night) << hour;
    EXPECT_EQ(Pays(Lighting_Orb), !night) << hour;
  }

  EXPECT_FALSE(Pays(God_Staff));
  // Half of the record of 1000. Raising the record to 5000 afterwards would put the same score far
  // below half, yet the relic has to go on paying.
  Runner()._currentScore = 500;
  EXPECT_TRUE(Pays(God_Staff));
  Save().highScore = 5000;
  EXPECT_TRUE(Pays(God_Staff)) << "once reached, it holds for the run";
  EXPECT_FALSE(Pays(Travel_Boots)) << "it pays for its trick alone";

  const auto& bySpeed = Design()._FileVellora_Overall._SheetScoreBySpeed;
  const float base = SaveGame::_this->CurrentMultiScore;
  // A speed picks its row of the sheet: 5 takes the first, 22.9 the one at index 2, and 150 the
  // last, so a very high speed does not run off the end.
  for (const auto [speed, row] : {std::pair{5.0f, 0}, {22.9f, 2}, {150.0f, bySpeed.totalData - 1}}) {
    Runner()._currentSpeedMove = speed;
    EXPECT_FLOAT_EQ(Runner().GetMultiScore(), base * bySpeed[row].multiply_score) << speed;
  }

  const float single = Runner().GetMultiScore();
  Save()._autoDoubleScore = 1;
  EXPECT_FLOAT_EQ(Runner().GetMultiScore(), 2 * single);
  // A special event switches the doubler off, though the save still has it turned on.
  SegmentManager::_this->_isSpecialEvent = true;
  EXPECT_FLOAT_EQ(Runner().GetMultiScore(), single);
}

TEST_F(Feats, OneCoinLeftBehindSpoilsTheCleanRun) {
  StartOnPlain();
  // Segment 0 holds 1 + 2 = 3 coins, so taking 2 leaves one behind and taking 3 is clean. The 9
  // coins of segment 1 are not yet due and must not spoil the run.
  for (const int taken : {2, 3}) {
    Runner().ResetQuestVar();
    Runner().ResetScore();
    Runner().listQuestStatus.at(0).typeQuest = coin_08;
    Runner().listQuestStatus.at(0).questDetail.value = 100;
    Runner()._listSegmentCoin.clear();
    Runner().AddListCoinSegment(0, 1);
    Runner().AddListCoinSegment(0, 2);
    Runner().AddListCoinSegment(1, 9);
    for (int i = 0; i < taken; ++i) Runner().SetCollectCoin();

    Runner().CheckDontMissCoin(false);
    Runner().AddScore(100);
    EXPECT_EQ(Progress(coin_08), 0);
    // The score has to pass the goal of 100, not just reach it: 100 still gives nothing and 101
    // completes the quest.
    Runner().AddScore(1);
    EXPECT_EQ(Progress(coin_08), taken == 3 ? 100 : 0);
  }
}

TEST_F(Feats, EachAchievementReadsItsOwnCounter) {
  BootWith(R"({"achivementScorePoint": 999999, "achivementScorePointOnAir": 100, "achivementSecondPlay": 3600,
               "achivementCountPerfectJump": 2, "achivementCountPerfectLanding": 3, "achivementCoinCollect": 40,
               "achivementTrophyTake": 5})");
  // The score is that of one run, and the time is in hours.
  const std::map<std::string, double> counters = {{"time_01", 1}, {"score_01", 0}, {"score_02", 100}, {"jump_01", 2},
                                                  {"land_01", 3}, {"coin_01", 40}, {"trophy_01", 5}};
  const auto& rows = Design()._FileVellora_Challenges._Sheetachievements;
  for (int i = 0; i < rows.totalData; ++i) {
    // The expected share is 100 times the counter over the row's goal, so a counter of 2 towards a
    // goal of 10 gives 20. A quest type without an entry in the map makes at() throw, which fails
    // the test.
    EXPECT_NEAR(Runner().GetAchivementPercentComplete(i),
                100 * counters.at(rows[i].quest_ios_type) / rows[i].quest_ios_value, 1e-3)
        << rows[i].quest_ios_type;
  }
}

using OnTheRoad = RoadTest;

// A road with its trigger in the wrong place would block a quest group, or lock a relic, for good.
TEST_F(OnTheRoad, ALongRunMeetsEveryFeatThatNeedsTheRoadsHelpAndOpensHardAndTheIce) {
  Open(kLow);
  StartRun();
  const save::DataSaveDetailNew& save = SaveGame::Data();
  ASSERT_TRUE(pilot.Play(*player, 600, [&] { return save._isNewUnlockMode; })) << Whereabouts();
  EXPECT_EQ(Runner().CurrentRoad->_indexArea, Design()._FileVellora_Overall._SheetDori_Area[0].Segment_ID);
  EXPECT_EQ(save._typeCurrentPlay, save::TypeDifficult::Hard);
  // Reaching the hard mode does not open the second world. That happens when the last area of the
  // first one is unlocked, further down the same road.
  EXPECT_FALSE(save._listWorld.at(1)._unlock);

  ASSERT_TRUE(pilot.Play(*player, 600, [&] { return save._listWorld.at(0)._unlockArea.back(); })) << Whereabouts();
  EXPECT_TRUE(save._listWorld.at(1)._unlock);
  // These counters belong to a single run, so a restart between the two stretches would lose what
  // the first one had gathered.
  const QuestCounters& run = Runner()._varQuestCheck;
  EXPECT_GT(run._varQuestPerfectLanding.maxInRow, 1);
  EXPECT_GT(run._varQuestPerfectJump.maxInRow, 1);
  EXPECT_GT(run._varQuestCollectCoin.whileJumpingTotalInOneRun, 0);
  EXPECT_GT(run._varQuestPerfectGrinds.totalInOneRun, 0);
  EXPECT_GT(run._varQuestComboJumpAfterLanding.totalInOneRun, 0);
  EXPECT_GT(run._varQuestComboCharmLand.totalInOneRun, 0);
  EXPECT_GT(run._varQuestHitSandFall.totalHitInOneRun, 0);
}

TEST_F(OnTheRoad, ASecondAttemptAtTheEventOpensWithTheRoadsOfTheFirst) {
  Open();
  Spawner().StartEventMode(0);
  // The names are taken before the run starts, while the road is still as it was first laid out.
  const std::vector<std::string> first = TileNames();
  const int last = TileCount() - 1;
  StartRun();
  ASSERT_TRUE(
      pilot.Play(*player, 300, [&] { return Runner().CurrentRoad && Runner().CurrentRoad->_indexSpawn_1 == last; }));
  EXPECT_EQ(Progress(jump_02), 0) << "nothing here counts towards a quest";

  // The pilot has reached the last of those tiles, so the whole first road has been met when the
  // second attempt is laid.
  Spawner().Respawn(true);
  EXPECT_EQ(TileNames(), first);
}

}  // namespace
}  // namespace vellora::test
