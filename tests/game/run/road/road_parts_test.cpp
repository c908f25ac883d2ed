// The parts of the road that need no run: orders, assets, turns, pools and the dressing of models.
#include "engine/core/markup.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/run/road/diff_seg_manager.h"
#include "game/run/road/high_jump_hint_pool.h"
#include "game/run/road/obstacle_gen_model.h"
#include "game/run/road/obstacle_gen_model_partical_system.h"
#include "game/run/road/path_model_curve.h"
#include "game/run/road/reskin_special_event_params.h"
#include "game/run/road/return_to_pool.h"
#include "game/run/road/road_markers.h"
#include "game/run/road/road_pool_manager.h"
#include "game/run/road/texture_manager.h"
#include "game/run/road/tile_interface.h"
#include "road_test.h"

namespace vellora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using RoadParts = RoadTest;

// The second argument labels the text with a file name, as bad.xml does further down, where the
// errors have to name it.
Object& SpawnXml(const std::string& xml) { return Templates::Spawn(Markup::Parse(xml, "test.xml")); }

// Empties the segment's current order and returns each road's place in the segment's own list, in
// the order of drawing. The loop ends at the first null, so a second call without a new Init gives
// an empty list.
std::vector<int> DrawAll(SegConfig& segment) {
  std::vector<int> order;
  while (const RoadTemplate* road = segment.GetNextSpawnRoad()) order.push_back(road->_indexInSegment);
  return order;
}

TEST_F(RoadParts, ASegmentHandsOutItsOrderOnce) {
  Stage();
  SegConfig segment;
  segment.Merge(SpawnXml(R"(<Object name="trial" component="SegmentConfig" take="3" shuffled="false" SpeedMove="25"
      roads="Coins_Thread Coins_Sway Coins_Skip Coins_Snake Coins_Twin"/>)")
                    .Require<SegmentConfig>());
  EXPECT_EQ(segment.name, "trial");
  EXPECT_EQ(segment.SpeedMove, 25);
  segment.Init(nullptr);
  EXPECT_THAT(DrawAll(segment), ElementsAre(0, 1, 2));
  EXPECT_EQ(segment.GetNextSpawnRoad(), nullptr);

  segment.IsTakeRandomRoad = true;
  // Roads 4 and 1 are given as passed. They lead the new order as they stand, and the one place
  // left of the three goes to a road that is not among them, so no road comes twice.
  const SegConfig::PassedRoads passed{{4, 1}};
  segment.Init(&passed);
  EXPECT_THAT(DrawAll(segment), ElementsAre(4, 1, ::testing::AnyOf(0, 2, 3)));
}

TEST_F(RoadParts, AssetsAreCachedAndBadOnesAreNamed) {
  Stage();
  auto& assets = Object::Create("assets").Add<DiffSegManager>();
  const auto event = assets.getParams("roads/segments/event", true);
  EXPECT_EQ(assets.getParams("roads/segments/event", true), event);
  EXPECT_NE(assets.getParams("roads/segments/event", false), event);
  EXPECT_EQ(assets.getCoinParams("roads/segments/nowhere", true), nullptr);

  const auto namesTheFile = ::testing::ThrowsMessage<ContentError>(HasSubstr("bad.xml"));
  // The first text wants two roads out of a list of one, the second names a road that doesn't
  // exist, and the third sets startHard to 1 although its single segment has index 0. Each must
  // fail while it is being read.
  for (const char* xml : {R"(<S><Segment take="2" roads="First_X10"/></S>)", R"(<S><Segment roads="Nowhere"/></S>)",
                          R"(<S startHard="1"><Segment roads="First_X10"/></S>)"}) {
    EXPECT_THAT([&] { DiffSegParams::Read(Markup::Parse(xml, "bad.xml")); }, namesTheFile) << xml;
  }
  EXPECT_THAT([] { SegCoinParams::Read(Markup::Parse(R"(<C><Group roads="Coins_Sway"/></C>)", "bad.xml")); },
              namesTheFile);
}

TEST_F(RoadParts, AMirroredBendTurnsTheOtherWay) {
  Open();
  for (const float side : {1.0f, -1.0f}) {
    RoadModel& tile = RoadModel::Spawn(*RoadTemplate::Find("Wide_Right_21"));
    tile.Init(side < 0, 0, 99, 99, 0, Vec3(0));
    PathModelCurve& curve = *tile.Owner().GetInChildren<PathModelCurve>();
    EXPECT_EQ(curve._currentTypeTurn, side > 0 ? PathModelCurve::TurnRight : PathModelCurve::TurnLeft);
    EXPECT_NEAR(DeltaAngle(0, tile.GetEndEuler().y), side * 90, 0.01f);

    // The bend starts 32 + 29.4 = 61.4 ahead of the tile's origin. The runner has to stand there
    // before InitPoint, which works from the runner's position.
    const Vec3 entry{0, 0, 32 + 1.4f * 21};
    Object& runner = Object::Create("runner");
    runner.SetPosition(entry);
    float done = 0, seconds = 0;
    curve.InitPoint(runner, true, done, seconds);
    // A quarter circle of radius 26 is about 40.8 long; at a speed of 20 * 1.5 = 30 it takes about
    // 1.36 seconds.
    EXPECT_NEAR(seconds, 26 * kPi / 2 / (20 * 1.5f), 0.01f);
    // Progress outside 0 to 1 is held at the ends: -1 gives the entry and 2 gives the exit, which
    // lies 26 ahead and 26 to the side of the turn.
    EXPECT_LT(glm::distance(curve.GetCurrentPosition(-1), entry), 0.05f);
    EXPECT_LT(glm::distance(curve.GetCurrentPosition(2), entry + Vec3(side * 26, 0, 26)), 0.05f);

    runner.SetPosition(curve.GetCurrentPosition(0.5f));
    curve.InitPoint(runner, false, done, seconds);
    EXPECT_NEAR(done, 0.5f, 0.01f);
  }
}

TEST_F(RoadParts, ThePoolLendsGrowsAndTakesBackOnce) {
  Stage();
  // Rock_2 is set up beforehand, with one object and no right to grow. Rock_1 has no entry, so its
  // pool arises at the first request, from the template path that take passes along.
  auto& pools = SpawnXml(R"(<Object component="RoadPoolManager">
      <Pool template="road/obstacles/Rock_2" amount="1" expandable="false"/></Object>)")
                    .Require<RoadPoolManager>();
  const auto take = [&] { return pools.getPoolObject("Rock_1", "road/obstacles/Rock_1"); };
  Object *first = take(), *second = take(), *third = take();
  EXPECT_EQ(pools.dicItemsToPool.at("Rock_1").pooledObjects.size(), 3);
  EXPECT_TRUE(pools.returnObjectToPool(first));
  // The second return of the same object is refused; accepting it could let one object be lent to
  // two users at once.
  EXPECT_FALSE(pools.returnObjectToPool(first));
  EXPECT_EQ(take(), first);

  // Destroying a lent object behind the pool's back must not break it: the later take passes over
  // the dead entry and drops it, which leaves two of the three.
  second->Destroy();
  // The waits of 0.9 and then 0.2 seconds lie on both sides of the delay of one second, so the
  // object is still out at 0.9 and back in the pool at 1.1.
  third->Add<ReturnToPool>().SetDelayReturn(1);
  third->SetActive(true);
  player->Wait(0.9);
  EXPECT_TRUE(third->IsActive());
  player->Wait(0.2);
  EXPECT_EQ(take(), third);
  EXPECT_EQ(pools.dicItemsToPool.at("Rock_1").pooledObjects.size(), 2);

  EXPECT_NE(pools.getPoolObject("Rock_2"), nullptr);
  // A pool that may not grow answers null when its objects are all lent, so callers have to expect
  // it. A name with neither a pool nor a template path throws instead.
  EXPECT_EQ(pools.getPoolObject("Rock_2"), nullptr);
  pools.returnAllObjectsToPool();
  EXPECT_NE(pools.getPoolObject("Rock_2"), nullptr);
  EXPECT_THROW(pools.getPoolObject("Rock_3"), std::out_of_range);
}

TEST_F(RoadParts, OnlyIdleHintsAreCapped) {
  Stage();
  auto& hints = SpawnXml(R"(<Object component="HighJumpHintPool" hint="pickups/jump_hint" capacity="2"/>)")
                    .Require<HighJumpHintPool>();
  hints.Init();
  EXPECT_EQ(hints.inactiveJumpHintModels().size(), 2);
  EXPECT_EQ(hints.GetFirstHint(), 0);

  for (int tile = 1; tile <= 4; ++tile) hints.Spawn({0, 0, tile * 100}, kNoRotation, tile);
  // The hints stand at z 100 to 400, each under its tile's index. Once tile 1 gives its hint up,
  // the nearest is tile 2's at 200.
  hints.DespawnByIndex(1);
  EXPECT_EQ(hints.GetFirstHint(), 200);
  hints.ResetPool();
  player->Frame();
  EXPECT_EQ(hints.Owner().ChildCount(), 2);
}

TEST_F(RoadParts, ModelsFollowTheWorldTheQualityAndTheColliderSwitch) {
  Open();
  TextureManager::Instance->LoadTexture(Ice_Map);
  const auto place = [](const std::string& attributes) -> ObstacleGenModel& {
    return SpawnXml("<Object component='ObstacleGenModel' " + attributes + "/>").Require<ObstacleGenModel>();
  };
  const auto materialOf = [](Object* model) { return model->GetInChildren<Model>()->material; };
  const auto fall = [] {
    return SpawnXml("<Object component='ObstacleGenModelParticalSystem' model='decor/SandFall'/>")
        .Require<ObstacleGenModelParticalSystem>()
        .InitPrefab();
  };

  EXPECT_EQ(materialOf(place("model='decor/IslandHole_1' solid='false'").InitPrefab(true)),
            Material::Find("ice/islandHole"));
  EXPECT_EQ(fall()->Name(), "SandFall_Ice");
  Object* grove = place("model='decor/Island_1' solid='false'").InitPrefab(true);
  EXPECT_EQ(grove->Name(), "Island_1_Ice");
  EXPECT_EQ(materialOf(grove), Material::Find("ice/island"));
  Object& portal = SpawnXml("<Object component='TilePortal'/>");
  portal.Require<Tile::TileInterface>().InitPrefab();
  EXPECT_EQ(materialOf(&portal), Material::Find("ice/portal"));
  EXPECT_EQ(Tile::TileInterface::InitPrefab("Unknown", portal)->Name(), "TileBend");

  // Of two detail levels, the low quality draws the coarse one sooner, and the high one forgets that again.
  ObstacleGenModel& wall = place("model='road/obstacles/CanyonWall_1'");
  // Giving the model back at the end matters: each round then goes through InitPrefab again, under
  // the quality of the moment.
  const auto wallLevels = [&] {
    const Model& stone = *wall.InitPrefab(false)->GetInChildren<Model>();
    const std::pair levels{stone.LevelAt(0.4f), stone.LevelAt(0.6f)};
    wall.ReturnModel();
    return levels;
  };
  // At 0.4 the low quality already takes level 1 while the high one takes 0, and at 0.6 both take
  // 0. The third round, high after low, shows that the earlier setting doesn't stick.
  for (const int quality : {kHigh, kLow, kHigh}) {
    SaveGame::Data().currentQualitySetting = quality;
    EXPECT_EQ(wallLevels(), std::pair(quality == kLow ? 1 : 0, 0)) << quality;
  }

  // The low quality stands cheap islands and mountains in for the whole ones, unmirrored, and leaves the rest out.
  SaveGame::Data().currentQualitySetting = kLow;
  Object& mirrored = SpawnXml("<Object scale='-1 1 1'/>");
  ObstacleGenModel& island = place("model='decor/Island_3' solid='false'");
  island.Owner().SetParent(&mirrored, false);
  Object* standIn = island.InitPrefab(true);
  EXPECT_EQ(standIn->Name(), "Island_Far_Ice");
  EXPECT_EQ(materialOf(standIn), Material::Find("ice/island"));
  EXPECT_GT(glm::determinant(glm::mat3(standIn->LocalToWorld())), 0);
  Object* mountain = place("model='decor/Mountain_1' solid='false'").InitPrefab(true);
  EXPECT_EQ(mountain->Name(), "Mountain_Far");
  EXPECT_EQ(materialOf(mountain), Material::Find("ice/mountain"));
  // For these models the low quality gives no object at all, so the result of InitPrefab can be
  // null.
  for (const char* leftOut : {"decor/IslandHole_1", "decor/Leaf_2"}) {
    EXPECT_EQ(place(fmt::format("model='{}' solid='false'", leftOut)).InitPrefab(true), nullptr) << leftOut;
  }
  EXPECT_EQ(fall(), nullptr);
  ObstacleGenModel& rock = place("model='road/obstacles/Rock_1'");
  const Collider& collider = *rock.InitPrefab(false)->GetInChildren<Collider>();
  EXPECT_FALSE(collider.IsEnabled());
  rock.SetCheckCollier(true);
  EXPECT_TRUE(collider.IsEnabled());
}

TEST_F(RoadParts, AReskinShowsItsVariantsAndSnowOnlyOnTheEventRoad) {
  Open();
  ReskinSpecialEventParams reskin;
  reskin.specialEventType = SPECIAL_EVENT::XMAS_EVENT;
  reskin._eventPrefix = {"Xmas_"};
  reskin._particleEnviroment = "pickups/coin_hit";
  GameManagerConrol::Instance->_specialEventConfig = std::make_shared<ReskinSpecialEventParams>(reskin);
  Object& tree = SpawnXml(R"(<Object><Object name="crown"/><Object name="Xmas_crown"/></Object>)");
  Object& surface = Object::Create("surface");

  // The same tree and surface go through both rounds, so the second also shows the way back: the
  // variant is hidden, the plain crown returns, and the particle object stays as an inactive
  // child.
  for (const bool onEventRoad : {true, false}) {
    Spawner()._isSpecialEvent = onEventRoad;
    ObstacleGenModel::SetObjectEvent(&tree);
    EXPECT_EQ(tree.At("Xmas_crown").IsActive(), onEventRoad);
    EXPECT_EQ(tree.At("crown").IsActive(), !onEventRoad);
    Tile::TileInterface::SetEviromentParticles(surface);
    EXPECT_EQ(surface.At("coin_hit").IsActive(), onEventRoad);
  }
  EXPECT_EQ(surface.At("coin_hit").LocalPosition(), Vec3(0, 20, 0));
}

TEST_F(RoadParts, TheAuthoringAidsWork) {
  Open();
  Object& path = SpawnXml(R"(<Object component="PathModel JumpObstacle" surface="TileTwo" direction="0 2 0"/>)");
  // Makes the surface as a child named TileTwo, which the next step looks up to size the collider,
  // so the order matters.
  path.Require<PathModel>().InitTileEditor();
  Tile::TileInterface::FitColliderToChildren(path, path.At("TileTwo"));
  EXPECT_NEAR(path.Require<Collider>().Form().size.z, 20, 2);
  EXPECT_EQ(path.Require<JumpObstacle>().GetForce(), Vec3(0, 800, 0));

  auto& catalogue = path.Add<Tile::TileInterface>();
  catalogue.Reset();
  // Reset leaves a placeholder name in the list at index 21, and InitDictionary refuses the list
  // in that state.
  EXPECT_EQ(catalogue._listTile.at(21).Name, "Need add more");
  EXPECT_THROW(catalogue.InitDictionary(), ContentError);

  TextureControllerParams set;
  set.CloneFrom(
      SpawnXml(R"(<Object component="TextureController" set="worlds/ice/set"/>)").Require<TextureController>());
  EXPECT_EQ(set._roadBegin->name, "Begin_Ice");
  EXPECT_EQ(set._portal._material, nullptr);
  EXPECT_TRUE(set._replace.empty());
}

}  // namespace
}  // namespace vellora::test
