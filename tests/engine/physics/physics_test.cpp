/*
 * Drives the physics engine one fixed step at a time and compares what comes back with distances
 * worked out by hand. Most scenes are built from XML around a shared capsule, the runner, which a
 * Walker pushes on by a stride in each step while logging the contact and trigger callbacks it
 * receives. Tests set the stride, spawn colliders, advance time, then read the event log, the
 * body's position and velocity, or ray hits. Events accumulate over a whole test, so their order
 * is part of what is checked.
 */
#include "engine/physics/physics.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/markup.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "support/engine_test.h"

namespace vellora {
namespace {

using ::testing::ElementsAre;

// Moves its body on by `stride` each step, and notes what it is told. A run of stays is noted once.
class Walker : public Component {
 public:
  void OnStep() override {
    Body& body = Owner().Require<Body>();
    body.MovePosition(body.Position() + stride);
  }
  // The normal of the latest begin is kept; stays do not update it.
  void OnCollisionBegin(const Contact& contact) override { Note("begin", contact.other), normal = contact.normal; }
  void OnCollisionStay(const Contact& contact) override { Note("stay", contact.other); }
  void OnCollisionEnd(const Contact& contact) override {
    Note("end", contact.other);
    // Read inside the callback, so it is the speed at the moment the end is reported, not after
    // later steps.
    speedAtEnd = Owner().Require<Body>().Velocity().y;
  }
  void OnTriggerBegin(Object& other) override { Note("enter", other); }
  void OnTriggerStay(Object& other) override {
    if (notesTriggerStays) Note("inside", other);
  }
  void OnTriggerEnd(Object& other) override { Note("leave", other); }

  Vec3 stride{0};
  // Off by default, so that event lists in the other tests hold entries and exits without the
  // stays between them.
  bool notesTriggerStays = false;
  Vec3 normal{0};
  float speedAtEnd = 0;
  std::vector<std::string> events;

 private:
  void Note(std::string_view what, const Object& other) {
    const std::string event = fmt::format("{} {}", what, other.Name());
    // Compared with the last event alone: stays that alternate between two objects would all be
    // logged.
    if (events.empty() || events.back() != event) events.push_back(event);
  }
};

class PhysicsTest : public test::EngineTest {
 protected:
  // The extra 1e-7 s keeps rounding from leaving a frame just short of a step, so each frame runs
  // one.
  void Steps(int count) { RunFrames(count, Time::FixedStep() + 1e-7); }
  // Spans fromZ to toZ with its top at y = -1, where the runner's capsule, 2 high and centred on
  // 0, touches it at rest.
  static Object& Floor(std::string_view name, float fromZ, float toZ) {
    return SpawnXml(fmt::format(R"(<Collider name="{}" size="10 2 {}" position="0 -2 {}"/>)", name, toZ - fromZ,
                                (fromZ + toZ) / 2));
  }

  // Initialised in declaration order: the body and the walker are taken from the runner, so it
  // must come first.
  Object& runner =
      SpawnXml(R"(<Object component="Body Collider" shape="capsule" radius="0.5" height="2" friction="1.5"/>)");
  Body& body = runner.Require<Body>();
  Walker& walker = runner.Add<Walker>();
};

TEST_F(PhysicsTest, ContactsBeginStayAndEndAndAnEdgeIsLeftFalling) {
  Floor("floor", -5, 5.13f);
  // Eight strides reach 5.12, just inside the edge at 5.13; the ninth reaches 5.76, past it by
  // more than the radius of 0.5.
  walker.stride = {0, 0, 0.64f};
  Steps(20);
  EXPECT_THAT(walker.events, ElementsAre("begin floor", "stay floor", "end floor"));
  EXPECT_NEAR(walker.normal.y, 1, 1e-3);
  EXPECT_LT(walker.speedAtEnd, -0.05f);
}

TEST_F(PhysicsTest, SeamsNeitherSnagNorBounceEvenFarDownTheRoad) {
  constexpr float kFar = 20'000;
  // Each slab starts where the last ends; together they reach kFar + 135, beyond the 100 units
  // walked.
  for (int i = 0; i < 20; ++i) Floor("slab", kFar - 5 + 7.0f * i, kFar + 2 + 7.0f * i);
  runner.SetPosition({0, 0, kFar});
  walker.stride = {0, 0, 0.5f};
  for (int step = 1; step <= 200; ++step) {
    Steps(1);
    ASSERT_TRUE(body.IsSupported());
    ASSERT_NEAR(body.Position().y, 0, 0.005);
    // Near 20,000 a float moves in steps of about 0.002, so the tolerance is some ten of them.
    ASSERT_NEAR(body.Position().z, kFar + 0.5f * step, 0.02);
    ASSERT_LT(glm::length(body.Velocity()), 0.05);
  }
}

TEST_F(PhysicsTest, AFastBodyMissesNothingThin) {
  body.usesGravity = false;
  SpawnXml(R"(<Collider name="veil" trigger="true" size="4 4 0.01" position="0 0 4.5"/>)");
  SpawnXml(R"(<Collider name="wall" size="4 4 0.01" position="0 0 13.5"/>)");
  // From 3 to 6 the capsule jumps the veil at 4.5 without overlapping it at either end, and from
  // 12 to 15 the wall, so the path between must be tested.
  walker.stride = {0, 0, 3};
  Steps(8);
  EXPECT_THAT(walker.events, ElementsAre("enter veil", "leave veil", "begin wall", "stay wall"));
  EXPECT_NEAR(body.Position().z, 13, 0.02);
  EXPECT_EQ(body.Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, TriggersOfEitherShapeAreEnteredStayedInAndLeftInOrder) {
  body.usesGravity = false;
  walker.notesTriggerStays = true;
  SpawnXml(R"(<Collider name="box" trigger="true" size="4 4 2" position="0 0 3"/>)");
  SpawnXml(R"(<Collider name="ball" trigger="true" shape="sphere" radius="1.5" position="0 0 9"/>)");
  // The box is touched from z = 1.5 to 4.5 and the ball from 7 to 11, so one is left before the
  // other is entered.
  walker.stride = {0, 0, 0.5f};
  Steps(30);
  EXPECT_THAT(walker.events,
              ElementsAre("enter box", "inside box", "leave box", "enter ball", "inside ball", "leave ball"));
}

TEST_F(PhysicsTest, AForceActsForOneStepAndFrictionOnlyOnTheGround) {
  Floor("floor", -5, 50);
  Steps(2);
  body.AddForce({0, 100, 300});
  body.AddForce({0, 200, 0});
  Steps(2);
  // The forces add up to 300 upwards, which over 0.02 s gives a mass of 1 a speed of 6, once;
  // gravity pulls in both steps.
  EXPECT_NEAR(body.Velocity().y, 6 - 2 * 0.02 * Physics::kGravity, 1e-3);
  EXPECT_NEAR(body.Velocity().z, 6, 1e-3);
  EXPECT_EQ(walker.events.back(), "end floor");
  Steps(90);
  EXPECT_LT(glm::length(body.Velocity()), 1e-3);
}

TEST_F(PhysicsTest, EveryShapeIsMirroredWithItsTile) {
  for (const char* shape : {R"(size="2 1 2" centre="3 -0.5 0")", R"(shape="sphere" radius="1" centre="3 -1 0")",
                            R"(shape="hull" points="2 0 -1  4 0 -1  3 0 2  3 -1 0")",
                            R"(shape="mesh" points="2 0 -1  4 0 -1  3 0 2" triangles="0 1 2")"}) {
    SCOPED_TRACE(shape);
    Object& tile = SpawnXml(fmt::format(R"(<Object y="-1" rotation="0 90 0"><Collider {}/></Object>)", shape));
    EXPECT_TRUE(Physics::Raycast({0, 1, -3}, -kUp, 5));
    // A quarter turn puts the shape at z = -3; mirrored, it lies at z = 3. The ray must see this
    // with no step in between.
    tile.SetLocalScale({-1, 1, 1});
    EXPECT_FALSE(Physics::Raycast({0, 1, -3}, -kUp, 5));

    runner.SetPosition({0, 4, 3});
    // Two units a step on to a surface at y = -1. Mirroring also reverses the winding of the
    // mesh's triangle, which must still hold from above.
    body.SetVelocity({0, -100, 0});
    Steps(10);
    EXPECT_NEAR(body.Position().y, 0, 0.05);
    EXPECT_TRUE(body.IsSupported());
    tile.SetActive(false);
  }
}

TEST_F(PhysicsTest, RaysSkipTheBodyAndOnlyOneKindSeesTriggers) {
  Floor("floor", -5, 5);
  SpawnXml(R"(<Collider name="zone" trigger="true" size="2 0.2 2" y="-0.6"/>)");
  EXPECT_EQ(Physics::Raycast({0, 3, 0}, -kUp, 5).value().object->Name(), "floor");
  // The floor is 4 below the ray's start, just out of reach.
  EXPECT_FALSE(Physics::Raycast({0, 3, 0}, -kUp, 3.9f));
  const std::vector<RayHit> hits = Physics::RaycastAll({0, 3, 0}, -kUp, 5);
  ASSERT_EQ(hits.size(), 2u);
  // Nearest first: the zone's top at y = -0.5, then the floor.
  EXPECT_NEAR(hits[0].distance, 3.5, 0.01);
  EXPECT_NEAR(hits[1].point.y, -1, 0.01);
}

TEST_F(PhysicsTest, ACarriedTriggerMeetsOnlyItsTagsAndWhatIsGoneLeavesInSilence) {
  body.usesGravity = false;
  // Reaches 10 units each way, so the hint and the coin at x = 5 are both inside, and the tag
  // alone tells them apart.
  SpawnXml(R"(<Collider trigger="true" meets="coin" size="20"/>)", &runner);
  SpawnXml(R"(<Collider name="hint" tag="hint" trigger="true" x="5"/>)");
  Object& coin = SpawnXml(R"(<Collider name="coin" tag="coin" trigger="true" shape="sphere" x="5"/>)");
  Object& zone = SpawnXml(R"(<Collider name="zone" trigger="true"/>)");
  Steps(2);
  coin.Destroy();
  zone.Require<Collider>().SetEnabled(false);
  Steps(3);
  EXPECT_THAT(walker.events, ElementsAre("enter zone", "enter coin"));
}

TEST_F(PhysicsTest, FramesBetweenStepsShowAnEvenMotion) {
  body.usesGravity = false;
  walker.stride = {0, 0, 0.4f};
  RunFrames(10, 1.0 / 144);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = runner.Position().z;
    RunFrames(1, 1.0 / 144);
    // 0.4 per 0.02 s is 20 units a second. Frames are shorter than steps, so unsmoothed motion
    // would show jumps of 0 or 0.4.
    ASSERT_NEAR(runner.Position().z - before, 20.0 / 144, 1e-3);
  }
}

TEST_F(PhysicsTest, ARagdollFallsInOnePieceUnnoticedAndGetsUpAgain) {
  Floor("floor", -5, 5);
  Object& figure = SpawnXml(R"(
    <Object>
      <Component type="Ragdoll"><Limb bone="hip" to="head"/><Limb bone="head" tip="0 0.4 0"/></Component>
      <Object name="hip"><Object name="head" y="0.6"/></Object>
    </Object>)",
                            &runner);
  const Object& head = figure.At("head");
  figure.Require<Ragdoll>().Loosen({0, 0, 1}, {3, 0, 0});
  RunSeconds(3);
  EXPECT_NEAR(head.Position().y, -0.9, 0.15);
  EXPECT_NEAR(glm::distance(head.Position(), figure.At("hip").Position()), 0.6, 0.05);
  // The limbs' landing must not reach the walker, or a second begin would appear here.
  EXPECT_THAT(walker.events, ElementsAre("begin floor", "stay floor"));

  figure.Require<Ragdoll>().Stiffen();
  RunFrames(2);
  EXPECT_NEAR(glm::distance(head.Position(), {0, 0.6f, 0}), 0, 0.01);
}

TEST_F(PhysicsTest, ABrokenMeshIsAContentError) {
  // Three points allow indices 0 to 2, so 3 is out of range.
  EXPECT_THROW(SpawnXml(R"(<Collider shape="mesh" points="0 0 0  1 0 0  0 0 1" triangles="0 1 3"/>)"), ContentError);
}

}  // namespace
}  // namespace vellora
