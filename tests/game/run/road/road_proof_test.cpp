// The autopilot plays everything that a player can meet.
#include <malloc.h>

#include <deque>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/run/road/texture_manager.h"
#include "road_test.h"

namespace vellora::test {
namespace {

using Mode = save::TypeDifficult;

constexpr int kRunSegments = 13;

class EverySegment : public RoadTest, public ::testing::WithParamInterface<int> {
 protected:
  // Adds one road at the end of the chain, mirrored or not as asked. A failed assert here leaves
  // only this helper, so Prove goes on after it.
  static void Append(RoadTemplate* road, bool mirrored) {
    SegmentManager& spawner = Spawner();
    spawner._lastRoadSpawn->_isBend = false;
    // The toss that mirrors a tile is its first draw.
    int seed = 0;
    while (RandomStream(seed).Value() >= 0.5f) ++seed;
    // The search starts at 0 and stops at the first seed whose first value is below 0.5. Nothing
    // may draw a random number between the seeding and the toss, or the toss would get another
    // value.
    Random::Seed(seed);
    spawner.CheckAndSpawnRoad(true, road, spawner._lastRoadSpawn->GetEndPosition(),
                              spawner._lastRoadSpawn->GetEndEuler(), mirrored);
    ASSERT_EQ(spawner._lastRoadSpawn->_scaleX, mirrored ? -1 : 1);
  }

  // Lays the roads behind the opening tiles, each both ways round, and plays to the end of them.
  void Prove(int segment, const std::vector<RoadTemplate*>& roads) {
    StartRun();
    Spawner().CachedRoadSpawn = 1000;  // nothing is recycled
    // The segment index sets the speed at which the roads are met; the last expectation confirms
    // that the runner had it.
    Spawner()._currentIndexSegment = segment;
    for (RoadTemplate* road : roads) {
      for (const bool mirrored : {false, true}) Append(road, mirrored);
    }
    // Taken before the closing tile is laid, this is the index from which a tile lies behind the
    // roads under test.
    const int beyond = Spawner()._currentIndexSpawn_1;
    Append(RoadTemplate::Find("Road_Revive_X10"), false);

    const auto isThrough = [&] { return Runner().CurrentRoad && Runner().CurrentRoad->_indexSpawn_1 >= beyond; };
    // Play also returns true when its time runs out with the runner alive, so isThrough is asked
    // again.
    EXPECT_TRUE(pilot.Play(*player, 900, isThrough) && isThrough()) << Whereabouts();
    EXPECT_EQ(Runner()._currentSpeedMove, Spawner().GetSegment(segment).SpeedMove);
  }
};

// The lists of both worlds have one speed at each position, and the event's are among them.
TEST_P(EverySegment, HasOnlyRoadsThatCanBePassedBothWaysRound) {
  Open(kLow);
  const float speed = Spawner().GetSegment(GetParam()).SpeedMove;
  ASSERT_EQ(Spawner()._listSegment.size(), kRunSegments);

  std::vector<RoadTemplate*> roads;
  for (const auto* list : {&Spawner().SegDoriRun(), &Spawner().SegIceRun(), &Spawner().SegSpecialEvent()}) {
    for (const SegConfig& segment : list->_listSeg) {
      // The bounds admit 20 up to but not including 33, the speeds of the thirteen positions. A
      // segment outside them would match no position and go untested.
      ASSERT_THAT(segment.SpeedMove, ::testing::AllOf(::testing::Ge(20), ::testing::Lt(20 + kRunSegments)));
      if (segment.SpeedMove != speed) continue;
      // The filter looks at the list while it grows, so a road that several segments share, or
      // that one segment holds twice, is taken once.
      std::ranges::copy_if(segment._listRoadTake, std::back_inserter(roads),
                           [&](RoadTemplate* road) { return std::ranges::count(roads, road) == 0; });
    }
  }
  Prove(GetParam(), roads);
}

TEST_P(EverySegment, CanPassTheRoadsThatComeAtAnySpeed) {
  Open(kLow);
  // These roads are not tied to one speed, so unlike above they are all tried with each segment.
  std::vector<RoadTemplate*> roads = Spawner().SegDoriFirst()._listSeg.front()._listRoadTake;
  for (const RoadCoinConfig& group : Spawner().SegDoriCoin()._listRoadCoin) {
    roads.insert(roads.end(), group._listRoadTake.begin(), group._listRoadTake.end());
  }
  Prove(GetParam(), roads);
}

INSTANTIATE_TEST_SUITE_P(Roads, EverySegment, ::testing::Range(0, kRunSegments));

class EventRoad : public RoadTest, public ::testing::WithParamInterface<int> {};

TEST_P(EventRoad, CanBePlayedToItsEnd) {
  Open(static_cast<Quality>(GetParam()));
  Spawner().StartEventMode(0);
  StartRun();
  // The result of Play isn't checked, because a finished event ends the run as a death of its own
  // kind, EndSpecialEvent.
  pilot.Play(*player, 600);

  ASSERT_TRUE(Runner().IsDie());
  EXPECT_EQ(Runner().LastTypeDie, MainCharacter::EndSpecialEvent) << Whereabouts();
  EXPECT_EQ(Runner().CurrentRoad->_indexSpawn_Head, Spawner()._maxRoadEvent);
  EXPECT_EQ(TileNames().back(), "Road_EndSpecial");
  EXPECT_EQ(Runner()._currentCoin, 0);
}

INSTANTIATE_TEST_SUITE_P(Qualities, EventRoad, ::testing::Values(0, 2));

class OnADisplay : public RoadTest, public ::testing::WithParamInterface<int> {
 protected:
  // The fixture is constructed before the test body boots the game, so the rate is in place by
  // then.
  OnADisplay() { options.frameRate = GetParam(); }

  void StartTutorial() {
    Boot().Wait(1.5);
    Play("tap @accept\nwait 2");
    StartRun();
  }
};

TEST_P(OnADisplay, TheAutopilotFinishesTheTutorialFromANewSave) {
  StartTutorial();
  // False isn't a failure here: the run stops being live when the tutorial is over, and the lines
  // below tell this from a death.
  EXPECT_FALSE(pilot.Play(*player, 90));
  EXPECT_TRUE(SaveGame::Data().IsTutorialComplete()) << Whereabouts();
  EXPECT_FALSE(Runner().IsDie());
  EXPECT_GT(Runner()._startCollect, 0);
}

TEST_P(OnADisplay, NoFumblingCanFailTheTutorial) {
  StartTutorial();
  RandomStream whim(GetParam());
  const char* const keys[] = {"Left", "Right", "Space"};
  while (Autopilot::IsRunLive() && Time::RealNow() < 900) {
    Input::FeedKey(keys[whim.Range(0, 3)], whim.Value() < 0.5f);
    player->Wait(whim.Range(0.01f, 0.5f));
  }
  EXPECT_TRUE(SaveGame::Data().IsTutorialComplete()) << Whereabouts();
  EXPECT_FALSE(Runner().IsDie());
}

TEST_P(OnADisplay, TheAutopilotKeepsToAHumanPace) {
  Open(kLow, R"("_typeMapPlay": 1)");
  StartRun();

  std::deque<double> changes;
  std::size_t busiestSecond = 0;
  const bool isAlive = pilot.Play(*player, 300, [&] {
    // Play calls this as it goes; since it returns false, it only watches and never ends the run
    // early.
    for (const Touch& touch : Input::Touches()) {
      if (touch.phase != TouchPhase::Stationary) changes.push_back(Time::RealNow());
    }
    // Keeps the changes of the last second. With 0.999, a change at 10.0 no longer counts at 11.0,
    // even if rounding shifts the times a little.
    std::erase_if(changes, [](double time) { return time < Time::RealNow() - 0.999; });
    busiestSecond = std::max(busiestSecond, changes.size());
    return false;
  });
  EXPECT_TRUE(isAlive) << Whereabouts();
  EXPECT_LE(busiestSecond, Thumbs::kChangesPerSecond);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, OnADisplay, ::testing::Values(20, 30, 60, 144));

struct Outing {
  const char* name;
  WorldMap world;
  Mode mode;
};

class TenMinutes : public RoadTest, public ::testing::WithParamInterface<std::tuple<Outing, int>> {};

TEST_P(TenMinutes, CanBeSurvivedWithoutObjectsPilingUp) {
  const auto [outing, quality] = GetParam();
  Open(static_cast<Quality>(quality), fmt::format(R"("_typeMapPlay": {})", outing.world == Ice_Map ? 1 : 0));
  SaveGame::Data()._typeCurrentUnlock = Mode::Insane;
  SaveGame::Data()._typeCurrentPlay = outing.mode;
  // The mode is set in the save after the game has opened, so the road has to be built anew to
  // follow it.
  Spawner().Respawn();
  ASSERT_EQ(TextureManager::Instance->_useMap, outing.world);
  StartRun();

  // The load swings with the tiles that happen to be out, and grows while new roads are met, so peaks are compared.
  struct Load {
    int objects = 0;
    std::size_t bytes = 0;
  };
  const auto peakOver = [&](double seconds) {
    Load peak;
    const bool isAlive = pilot.Play(*player, seconds, [&] {
      peak.objects = std::max(peak.objects, Object::Count());
      if (Time::Frame() % 600 == 0) peak.bytes = std::max(peak.bytes, mallinfo2().uordblks);
      return false;
    });
    EXPECT_TRUE(isAlive) << Whereabouts();
    return peak;
  };
  // The two calls go from left to right through one and the same run, so late covers its second
  // five minutes. Steady growth, as from tiles never given back, would lift the later peak over
  // the margins.
  const Load early = peakOver(300), late = peakOver(300);
  EXPECT_LT(late.objects, early.objects + 350);
  EXPECT_LT(late.bytes, early.bytes + 6'000'000);
  EXPECT_EQ(Runner()._currentSpeedMove, 32);
  EXPECT_LE(TileCount(), 8);
}

INSTANTIATE_TEST_SUITE_P(Runs, TenMinutes,
                         ::testing::Combine(::testing::Values(Outing{"DoriNormal", Dori_Map, Mode::Normal},
                                                              Outing{"DoriHard", Dori_Map, Mode::Hard},
                                                              Outing{"DoriInsane", Dori_Map, Mode::Insane},
                                                              Outing{"IceHard", Ice_Map, Mode::Hard},
                                                              Outing{"IceInsane", Ice_Map, Mode::Insane}),
                                            ::testing::Values(0, 2)),
                         [](const auto& info) {
                           // Gives names such as IceHardLow; the test library wants them unique
                           // and free of spaces and punctuation.
                           return fmt::format("{}{}", std::get<0>(info.param).name,
                                              std::get<1>(info.param) ? "High" : "Low");
                         });

}  // namespace
}  // namespace vellora::test
