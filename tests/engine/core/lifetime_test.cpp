/*
 * Pins down when objects, their hooks, routines, tweens, delayed calls and scenes begin and end.
 * Small helper components and routines write to a diary or a counter, and the tests advance the
 * engine by frames or seconds and compare what was written. Faults thrown inside the engine are
 * collected, and a test that provokes one takes it with TakeFaults.
 */
#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace vellora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Diary = std::vector<std::string>;

// Writes each hook into a diary that it holds by reference, so the diary must outlive the
// component, its "destroyed" entry included.
class Diarist : public Component {
 public:
  explicit Diarist(Diary& diary) : _diary(diary) {}

  void OnCreated() override { _diary.emplace_back("created"); }
  void OnEnabled() override { _diary.emplace_back("enabled"); }
  void OnStarted() override { _diary.emplace_back("started"); }
  void OnStep() override { _diary.emplace_back("step"); }
  void OnFrame() override { _diary.emplace_back("frame"); }
  void OnAfterFrame() override { _diary.emplace_back("after"); }
  void OnDisabled() override { _diary.emplace_back("disabled"); }
  void OnDestroyed() override { _diary.emplace_back("destroyed"); }

 private:
  Diary& _diary;
};

// Goes through an empty reference on each frame, which throws.
class Thrower : public Component {
  void OnFrame() override { Ref<Object>()->Destroy(); }
};

// The count rises after each wait, so the first tick comes one full interval after the start. It
// runs until something stops it.
Routine Tick(int* ticks, double seconds) {
  for (;; ++*ticks) co_await Seconds(seconds);
}

// Waits a frame first, so the exception comes out of a resumed routine and not out of the call
// that starts it.
Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("on purpose");
}

Routine Sequence(Diary* diary, const bool* go) {
  diary->emplace_back("begun");
  co_await RealSeconds(0.5);
  diary->emplace_back("real time passed");
  co_await Until([&] { return *go; });
  try {
    co_await Fail();
  } catch (const std::runtime_error&) {
    diary->emplace_back("caught");
  }
  // Nothing catches this one, so the routine ends here and counts as a fault.
  co_await Fail();
  diary->emplace_back("never");
}

using Lifetime = test::EngineTest;

TEST_F(Lifetime, HooksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  Diary diary;
  Object& parent = Object::Create("parent");
  parent.SetActive(false);
  // Under an inactive parent not even "created" is written.
  const Ref<Diarist> diarist = Object::Create("child", &parent).Add<Diarist>(diary);
  RunFrames();
  EXPECT_THAT(diary, ElementsAre());

  parent.SetActive(true);
  parent.Destroy();
  EXPECT_TRUE(diarist);
  // A step is 0.02 s of game time, so this one frame holds exactly one.
  RunFrames(1, 0.02);
  EXPECT_THAT(diary, ElementsAre("created", "enabled", "started", "step", "frame", "after", "disabled", "destroyed"));
  EXPECT_FALSE(diarist);
  EXPECT_EQ(Object::Count(), 0);
}

TEST_F(Lifetime, WhatBelongsToADestroyedObjectIsHarmless) {
  int ticks = 0, calls = 0;
  Signal<> signal;
  const Ref<Component> owner = Object::Create("owner").Add<Component>();
  const RoutineHandle routine = owner->Start(Tick(&ticks, 0.1));
  const Tween tween = Tween::LocalMoveX(owner, 10, 1).OnComplete([&] { ++calls; });
  owner->After(0.5f, [&] { ++calls; });
  signal.Connect(owner, [&] { ++calls; });
  // Ticks fall at 0.1 and 0.2 s, while the call due at 0.5 s and the tween of one second are still
  // pending when the owner goes.
  RunSeconds(0.25);
  owner->Owner().Destroy();
  RunFrames();

  // These take the places that were freed, and must not be mistaken for what had them.
  Object::Create("successor").Add<Component>().After(9, [] {});
  RunSeconds(2);
  signal();
  routine.Stop();
  // Asking for completion must not run OnComplete once the owner is dead.
  tween.Kill(/*complete=*/true);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THROW(owner->StopAllRoutines(), DeadReference);
}

TEST_F(Lifetime, DeactivatingStopsRoutinesButNotDelayedCalls) {
  int ticks = 0, calls = 0;
  Component& owner = Object::Create("owner").Add<Component>();
  owner.Start(Tick(&ticks, 0.1));
  owner.Every(0.5f, 0.25f, [&] { ++calls; });
  // Off and on again within one frame is enough to end the routine for good.
  owner.SetActive(false);
  owner.SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(ticks, 0);
  // The calls come at 0.5, 0.75 and 1 s.
  EXPECT_EQ(calls, 3);
}

TEST_F(Lifetime, ARoutineWaitsNestsAndEndsAloneWhenItThrows) {
  Diary diary;
  bool go = false;
  int ticks = 0;
  Component& owner = Object::Create("owner").Add<Component>();
  // With game time stopped, Tick cannot advance, but the wait in RealSeconds still passes.
  Time::SetScale(0);
  owner.Start(Tick(&ticks, 0.1));
  const RoutineHandle sequence = owner.Start(Sequence(&diary, &go));
  RunSeconds(1);
  EXPECT_THAT(diary, ElementsAre("begun", "real time passed"));
  EXPECT_EQ(ticks, 0);

  go = true;
  Time::SetScale(1);
  RunSeconds(1);
  EXPECT_EQ(diary.back(), "caught");
  EXPECT_FALSE(sequence.IsRunning());
  // Only the second failure counts, since Sequence caught the first.
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_EQ(ticks, 10);
}

TEST_F(Lifetime, AHookThatThrowsDoesNotKeepOthersFromTheirFrame) {
  static Diary diary;  // written to until the engine has gone
  Object::Create("thrower").Add<Thrower>();
  Object::Create("diarist").Add<Diarist>(diary);
  RunFrames();
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(diary, ::testing::Contains("frame"));
}

TEST_F(Lifetime, TweensKeepTheirClockDelayAndLoops) {
  Object &world = Object::Create("world"), &widget = Object::Create("widget");
  widget.MarkAsInterface();
  int completions = 0;
  Tween::LocalMoveX(world, 10, 1);
  // Half a second of delay, one second out and one back: at 1 s it is halfway, at 5, and by 2.5 s
  // it is home at 0. Being marked as interface, the widget moves though the time scale is 0.
  Tween::LocalMoveX(widget, 10, 1).Ease(Ease::Linear).Delay(0.5f).Loops(2, LoopKind::Yoyo).OnComplete([&] {
    ++completions;
  });
  Tween::LocalMoveY(widget, 4, 1);
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(world.LocalPosition().x, 0);
  EXPECT_NEAR(widget.LocalPosition().x, 5, 1e-3);
  RunSeconds(2);
  EXPECT_EQ(widget.LocalPosition(), Vec3(0, 4, 0));
  EXPECT_EQ(completions, 1);

  // Completing a tween puts its target at the end value, although the stopped clock never let it
  // move.
  Tween::KillAll(world, /*complete=*/true);
  EXPECT_EQ(world.LocalPosition().x, 10);
}

TEST_F(Lifetime, StepsFollowScaledTimeWhateverTheFrameRate) {
  for (const int rate : {30, 60, 144}) {
    Diary diary;
    Object& object = Object::Create("stepper");
    object.Add<Diarist>(diary);
    Time::SetScale(0.5f);
    // Two real seconds at half scale are one second of game time, or 50 steps of 0.02 s, whether a
    // frame holds several steps or none.
    RunFrames(2 * rate, 1.0 / rate);
    EXPECT_EQ(std::ranges::count(diary, "step"), 50) << rate;
    object.Destroy();
    // An empty frame carries out the destruction while this round's diary still exists.
    RunFrames(1, 0);
  }
}

TEST_F(Lifetime, AHeldSceneWaitsAndThenReplacesAllButWhatIsKept) {
  Assets::SetFolder(data.Path());
  Files::Write(data / "scenes/next.xml", R"(<Object><Object name="new"/></Object>)");
  // The kept object is a child of one that goes, so keeping it has to save it from its parent's
  // end too.
  const Ref<Object> old = Object::Create("old"), kept = Object::Create("kept", old);
  kept->KeepAcrossScenes();
  Scenes::BeginLoad("next");
  RunFrames(3);
  // Loading halts at this mark, with the old scene alive, until Activate is called.
  EXPECT_EQ(Scenes::LoadProgress(), Scenes::kReadyProgress);
  EXPECT_TRUE(old);

  Scenes::Activate();
  RunFrames();
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  // The file's outer element does not become a parent; its children stand at the top of the scene.
  EXPECT_EQ(Object::FindNamed("new")->Parent(), nullptr);

  Scenes::Load("absent");
  RunFrames();
  EXPECT_THAT(Application::Failure(), HasSubstr("scenes/absent.xml"));
}

TEST_F(Lifetime, AMirroredParentMirrorsPlaceAndYaw) {
  Object& tile = Object::Create("tile");
  Object& marker = Object::Create("marker", &tile);
  marker.SetLocalPosition({3, 0, 10});
  marker.SetLocalEuler({0, 90, 0});
  EXPECT_LT(glm::distance(marker.Forward(), kRight), 1e-5);

  tile.SetLocalScale({-1, 1, 1});
  tile.SetEuler({0, 180, 0});
  EXPECT_TRUE(marker.IsMirrored());
  // The scale turns (3, 0, 10) into (-3, 0, 10), and the half turn makes that (3, 0, -10). The
  // marker's facing is flipped twice in the same way, so its yaw is 90 again.
  EXPECT_LT(glm::distance(marker.Position(), Vec3(3, 0, -10)), 1e-4);
  EXPECT_NEAR(marker.Euler().y, 90, 1e-3);
  // Angles set in world terms must read back the same through the mirrored parent.
  marker.SetEuler({20, 30, 40});
  EXPECT_LT(glm::distance(marker.Euler(), Vec3(20, 30, 40)), 1e-2);
}

}  // namespace
}  // namespace vellora
