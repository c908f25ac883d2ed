/*
 * Drives the road manager inside the booted game and checks the chain of tiles it keeps: its
 * length, order, widths and segment levels, and what is handed back when it is cleared. Tests
 * change the save or call the manager, then read the chain by position, where 0 is the rearmost
 * tile. A changed setting shows after a rebuild and queued tiles after a short wait, so those
 * steps stand between a change and its check. Other tests let the autopilot play until a condition
 * holds and inspect the state it stops in.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/render/model.h"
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

// Whether the line from `from` to `to` passes through the box.
bool CrossesBox(const Vec3& from, const Vec3& to, const Bounds& box) {
  // Enter and leave are fractions of the line, from 0 at its start to 1 at its end. Each axis
  // narrows the span that lies inside the box, and the line crosses it if something is left. For a
  // line from 0 to 10 and a box from 2 to 4 on an axis, the span is 0.2 to 0.4.
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float along = to[axis] - from[axis];
    // Dividing by a movement of nearly zero would give useless fractions. Such a line hardly moves
    // on this axis, so it is either outside throughout or not limited here.
    if (std::abs(along) < 1e-6f) {
      if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
      continue;
    }
    const float first = (box.min[axis] - from[axis]) / along, second = (box.max[axis] - from[axis]) / along;
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
  }
  return enter <= leave;
}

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
  // The other platform's low quality keeps a tile more ahead.
  Spawner().SetRoadCachedForIOS();
  EXPECT_EQ(Spawner().CachedRoadSpawn, 2);
  Spawner().SetRoadCachedForAndroid();
  EXPECT_EQ(Spawner().CachedRoadSpawn, 1);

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

  // The two refusals differ: Jungle_Map is passed over without an error, while Christmas_Map
  // throws. After both, a rebuild still gives the ice road.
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
  // The count of roads goes on as if the skipped ones had been run: if road_pass were 10, this
  // tile would have 14.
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
  // A creation is still under way, so the three requests wait and the count stays 6 until they are
  // let through, 6 + 3 = 9. The two further down are lost at the Respawn, which gives 6 and not 8.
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
  // A free index of 0 means that no object of the pool is lent out.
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
  // A copy, because SetRevive rebuilds the chain and the road under the runner may not outlive
  // that.
  const auto fallenOn = *Runner().CurrentRoad;
  Spawner().SetRevive();
  ASSERT_EQ(TileCount(), 7);
  EXPECT_THAT(TileNames()[0], HasSubstr("_Revive_"));
  EXPECT_EQ(TileNames()[1], fallenOn.name);
  EXPECT_EQ(Tile(1)._indexSpawn_1, fallenOn._indexSpawn_1);
  EXPECT_EQ(Tile(0)._roadWidthTail, Tile(1)._roadWidthHead);
  EXPECT_TRUE(pilot.Play(*player, 40)) << Whereabouts();
}

// The low quality lays one tile ahead, which in a long fall is the one to land on. From the first moment of the fall to
// the landing, the place where the runner lands is in view, and none of the scenery's stand-ins is in front of it.
TEST_F(SegmentManagerTest, EveryLongFallAtTheLowQualityShowsWhereToLand) {
  // The landing place is known only after the fall, so each view is kept until then and judged
  // afterwards.
  struct Glimpse {
    Mat4 viewProjection;
    Vec3 eye;
  };
  for (const int world : {0, 1}) {
    SCOPED_TRACE(world == 0 ? "Dori" : "Ice");
    Open(kLow, fmt::format(R"("_typeMapPlay": {})", world));
    StartRun();
    std::vector<Glimpse> fall;
    int falls = 0, glimpses = 0, shown = 0;
    const bool isAlive = pilot.Play(*player, 150, [&] {
      const Camera& camera = *Camera::Main();
      if (Runner().IsFlyMode()) {
        fall.push_back({camera.Projection(1334.0f / 750) * camera.View(), camera.Owner().Position()});
        return false;
      }
      // Getting past this line means that a fall has just ended, so the runner's position is the
      // landing place.
      if (fall.empty()) return false;
      const Vec3 landing = Runner().Owner().Position();
      ++falls;
      for (const Glimpse& glimpse : fall) {
        const Vec4 clip = glimpse.viewProjection * Vec4(landing, 1);
        // A point is on screen if x and y lie within plus or minus w in clip space; w above 0
        // rules out points behind the camera.
        const bool inView = clip.w > 0 && std::abs(clip.x) < clip.w && std::abs(clip.y) < clip.w;
        const bool isHidden = std::ranges::any_of(Model::AllEnabled(), [&](const Model* model) {
          return model->Owner().Name().find("_Far") != std::string::npos && model->Owner().IsActive() &&
                 CrossesBox(glimpse.eye, landing, model->WorldBounds());
        });
        ++glimpses;
        shown += inView && !isHidden;
      }
      fall.clear();
      return false;
    });
    EXPECT_TRUE(isAlive) << Whereabouts();
    // Without any falls the comparison of the counts would prove nothing, as 0 equals 0.
    EXPECT_GT(falls, 5);
    EXPECT_EQ(shown, glimpses);
  }
}

}  // namespace
}  // namespace vellora::test
