#include "game/foundation/design/game_design.h"
#include "game/run/pickups/coin_pool.h"
#include "game/run/pickups/power_up_level.h"
#include "game/run/road/high_jump_hint_pool.h"
#include "game/run/road/road_pool_manager.h"
#include "game/run/road/texture_manager.h"
#include "road_test.h"

namespace vellora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Mode = save::TypeDifficult;
using SegmentManagerTest = RoadTest;

TEST_F(SegmentManagerTest, ChainsAsManyTilesAsTheQualityAsks) {
  Open(kHigh);
  ASSERT_EQ(TileCount(), 6);
  for (int i = 1; i < TileCount(); ++i) {
    EXPECT_EQ(Tile(i)._indexSpawn_1, i);
    EXPECT_LT(glm::distance(Tile(i).Owner().Position(), Tile(i - 1).GetEndPosition()), 0.01f);
  }

  SaveGame::Data().currentQualitySetting = kLow;
  Spawner().Respawn();
  EXPECT_THAT(TileNames(), ElementsAre("Begin_Dori", "First_X20"));

  SaveGame::Data().StateTutorial = save::StateTutorial::Jump1;
  Spawner().Respawn();
  EXPECT_THAT(TileNames(), ElementsAre("Begin_Dori", "Tutorial_Hop_20", "Tutorial_Leap_20", "Tutorial_Steer_20",
                                       "Tutorial_Star_20"));
}

TEST_F(SegmentManagerTest, IceForcesHardWithItsCoinRoadsAndOtherWorldsAreRefused) {
  Open(kHigh);
  Spawner().LoadSegmentWorldConfig(Ice_Map, true);
  EXPECT_EQ(SaveGame::Data()._typeCurrentPlay, Mode::Hard);
  EXPECT_EQ(TileNames().front(), "Begin_Ice");
  EXPECT_THAT(TileNames().at(5), StartsWith("Coins_"));
  EXPECT_EQ(WidthSlot(Tile(5)._roadWidthHead), WidthSlot(Tile(4)._roadWidthTail));
  EXPECT_EQ(Tile(2)._indexArea, Spawner().SegIceRun()._startHard);

  Spawner().LoadSegmentWorldConfig(Jungle_Map, true);
  EXPECT_THROW(Spawner().LoadSegmentWorldConfig(Christmas_Map, true), std::out_of_range);
  Spawner().Respawn();
  EXPECT_EQ(TileNames().front(), "Begin_Ice");
}

TEST_F(SegmentManagerTest, AHeadStartSkipsRoadsAndCanBePlayedAfterAChangeOfMode) {
  Open(kLow);
  SaveGame::Data()._autoHeadStart = 1;
  SaveGame::Data()._numHeadStart = 1;
  SaveGame::Data()._listPowerUp.at(3)._level = 99;  // counts as the top level
  Spawner().Respawn();
  const int skipped = RowAtLevel(Design()._FileVellora_Shop._SheetHead_Start, PowerUpKind::Head_Start).road_pass;

  ASSERT_EQ(TileCount(), 4);
  EXPECT_EQ(TileNames()[1], "HeadStart_Dori");
  EXPECT_EQ(Tile(2)._roadWidthTail, Tile(3)._roadWidthHead);
  EXPECT_EQ(Tile(3)._indexSpawn_Head, 3 + skipped + 1);
  EXPECT_GT(Tile(3)._levelSegment, 1);
  EXPECT_NEAR(HighJumpHintPool::_this->GetFirstHint(), 665, 15);

  Spawner().ChangeMode();
  EXPECT_EQ(Tile(3)._levelSegment, 1);
  StartRun();
  EXPECT_TRUE(pilot.Play(*player, 60)) << Whereabouts();
  EXPECT_GT(Runner().CurrentRoad->_indexSpawn_1, 4);
}

TEST_F(SegmentManagerTest, QueuesRequestsDuringACreationAndDropsThemAtARebuild) {
  Open(kHigh);
  for (int i = 0; i < 3; ++i) Spawner().SpawnNextRoad(false);
  EXPECT_EQ(TileCount(), 6);
  player->Wait(0.1);
  EXPECT_EQ(TileCount(), 9);

  for (int i = 0; i < 2; ++i) Spawner().SpawnNextRoad(false);
  Spawner().Respawn();
  player->Wait(0.1);
  EXPECT_EQ(TileCount(), 6);
}

TEST_F(SegmentManagerTest, RebuildingHandsEveryModelAndCoinBack) {
  Open(kHigh);
  for (int i = 0; i < 5; ++i) Spawner().Respawn();
  Spawner().ClearAllSegments();
  player->Frame();

  ASSERT_FALSE(RoadPoolManager::instance->dicItemsToPool.empty());
  for (const auto& [name, pool] : RoadPoolManager::instance->dicItemsToPool) EXPECT_EQ(pool.freeIndex, 0) << name;
  EXPECT_TRUE(CoinPool::_this->CoinListActive().empty());
  EXPECT_TRUE(HighJumpHintPool::_this->activeJumpHintModels().empty());
}

TEST_F(SegmentManagerTest, ARevivePutsTheRoadOfTheFallBehindAReviveTile) {
  Open(kHigh);
  StartRun();
  const auto hasReached = [](int index) {
    return Runner().CurrentRoad && Runner().CurrentRoad->_indexSpawn_1 >= index;
  };

  // The first road comes before the order, so the road resumes at the order's start.
  const std::string firstOfOrder = TileNames().at(2);
  pilot.Play(*player, 60, [&] { return hasReached(1); });
  Spawner().SetRevive();
  EXPECT_EQ(TileNames().at(1), firstOfOrder);

  ASSERT_TRUE(pilot.Play(*player, 90, [&] { return hasReached(5); })) << Whereabouts();
  const auto fallenOn = *Runner().CurrentRoad;
  Spawner().SetRevive();
  ASSERT_EQ(TileCount(), 7);
  EXPECT_THAT(TileNames()[0], HasSubstr("_Revive_"));
  EXPECT_EQ(TileNames()[1], fallenOn.name);
  EXPECT_EQ(Tile(1)._indexSpawn_1, fallenOn._indexSpawn_1);
  EXPECT_EQ(Tile(0)._roadWidthTail, Tile(1)._roadWidthHead);
  EXPECT_TRUE(pilot.Play(*player, 40)) << Whereabouts();
}

}  // namespace
}  // namespace vellora::test
