/*
 * Drives the booted game with made-up fingers and keys and checks how the runner steers, jumps,
 * falls, lands and dies. A test puts the runner on a plain high above the road, lays ground or
 * triggers in the way, and then lets game time pass through the player before reading the runner's
 * state back. What is met depends on the order of placing, waiting and pressing, because the
 * runner keeps moving during the waits. The last test repeats one course at several frame rates.
 */
#include "game/run/runner/runner_test.h"

#include "engine/audio/sound_source.h"
#include "game/run/camera/camera_control.h"
#include "game/run/pet/bird_follow.h"
#include "game/run/sound/character_sound_play.h"

namespace vellora::test {
namespace {

using enum TouchPhase;
using Motion = RunnerTest;

TEST_F(Motion, TheSecondHalfJumpsOnlyWithinAFifthOfASecond) {
  StartOnPlain();
  // Finger runs one frame after its event, so the real gap between the touches is the delay plus
  // about a frame: 0.15 stays under the limit of 0.2 and 0.25 is past it.
  for (const auto& [delay, jumps] : {std::pair{0.0, true}, {0.15, true}, {0.25, false}}) {
    SCOPED_TRACE(delay);
    Finger(kLeftFinger, Began, kLeftHalf);
    player->Wait(delay);
    Finger(kRightFinger, Began, kRightHalf);
    // Taken after the second touch, because the left finger alone may already have steered during
    // the delay.
    const float x = Position().x;
    player->Wait(0.3);
    EXPECT_EQ(Runner().IsInAir(), jumps);
    EXPECT_NEAR(Position().x, x, 0.2) << "neither a jump nor two held halves steer";
    Finger(kLeftFinger, Ended, kLeftHalf);
    Finger(kRightFinger, Ended, kRightHalf);
    // A plain jump takes about 0.93 seconds, so this wait brings the runner down before the next
    // round.
    player->Wait(1.2);
  }
}

TEST_F(Motion, NoWayOfLettingGoLeavesTheRunnerSteering) {
  StartOnPlain();
  const auto steers = [] { return Runner()._isMoveLeft || Runner().IsMoveRight; };

  // The band's edge lies between 149 and 150: the same finger that did nothing at 149 steers once
  // it has moved up one unit.
  Finger(kLeftFinger, Began, {300, 149});
  EXPECT_FALSE(steers()) << "the bottom band is for buttons";
  Finger(kLeftFinger, Moved, {300, 150});
  player->Frame();
  EXPECT_TRUE(Runner()._isMoveLeft);
  Finger(kLeftFinger, Ended, {300, 20});
  EXPECT_FALSE(steers()) << "lifted in the bottom band";

  Finger(kLeftFinger, Began, kLeftHalf);
  player->Wait(0.3);
  Finger(kLeftFinger, Moved, kRightHalf);
  player->Frame();
  EXPECT_TRUE(Runner().IsMoveRight);
  Finger(kLeftFinger, Ended, kRightHalf);
  EXPECT_FALSE(steers()) << "one finger held both halves";

  Play("key Right down\nwait 0.3");
  // The key goes up while control is off, so the steering must not stay stuck on when control
  // comes back.
  Runner().SetCanControl(false);
  Play("key Right up\nwait 0.1");
  Runner().SetCanControl(true);
  player->Frame();
  EXPECT_FALSE(steers()) << "lifted while the game took no input";
}

TEST_F(Motion, AJumpPressedInTheFallIsMadeAtTheLandingButNotOnePressedInTheRise) {
  StartOnPlain();
  int jumps = 0;
  Runner().onJump.Connect([&] { ++jumps; });
  // With a flight of about 0.93 seconds, a press at 0.2 falls in the rise and is dropped, while
  // one at 0.7 falls in the descent and is kept. The first line adds one jump and the second adds
  // two, hence 1 and then 3.
  Play("key Space\nwait 0.2\nkey Space\nwait 2");
  EXPECT_EQ(jumps, 1);
  Play("key Space\nwait 0.7\nkey Space\nwait 2");
  EXPECT_EQ(jumps, 3);
}

TEST_F(Motion, ALongFallTipsTheCameraRaisesTheWindAndLeavesThePetBehind) {
  BootWith(R"({"indexPetChossing": 0, "_listPet": [{"_state": 2}]})");
  StartRun();
  MoveToPlain(15);
  // The plain ends at 15 and this ground starts at 40, 30 units lower, so the leap has to fall
  // well below its starting height.
  Ground(40, 500, 30);
  const Object& camera = CameraControl::_this->Owner();
  const Object& pet = Runner()._birdModel->Owner();
  const SoundSource& wind = *CharacterSoundPlay::_this->WindEffect;
  const float runPitch = camera.Euler().x;

  Leap();
  player->Wait(3);
  EXPECT_TRUE(Runner().IsFlyMode());
  // A long fall is seen from high above, steeply enough to show the landing ahead of the runner.
  EXPECT_NEAR(camera.Euler().x, 70, 3);
  EXPECT_GT(camera.Euler().x, runPitch + 25);
  EXPECT_GT(wind.Volume(), 0.2);
  EXPECT_LT(pet.LocalPosition().z, -30);

  Await([] { return Runner().IsGround(); });
  player->Wait(3.55);
  EXPECT_NEAR(camera.Euler().x, runPitch, 0.5);
  EXPECT_EQ(wind.Volume(), 0);
  EXPECT_NEAR(glm::length(pet.LocalPosition()), 0, 0.01);
}

TEST_F(Motion, ThePlatformsSideIsNoLanding) {
  // The runner never jumps here: it leaves the edge at 10 and meets the front face of the next
  // piece at 25, whose top is 3 units higher.
  StartOnPlain(10);
  Ground(25, 100, -3);
  bool landed = false;
  Runner().onLanding.Connect([&](auto, auto) { landed = true; });
  Await([] { return Runner().IsDie(); });
  EXPECT_FALSE(landed);
  EXPECT_EQ(Runner().LastTypeDie, MainCharacter::MissThePlatform);
}

class AtFrameRate : public RunnerTest, public ::testing::WithParamInterface<int> {};

// The figures are those that the roads are sized from. An input lands on a frame, so each may be off by one.
TEST_P(AtFrameRate, TheRunnerMovesAndScoresAlike) {
  options.frameRate = GetParam();
  StartOnPlain();
  // Starting values are kept because time, distance and score have already run on before the plain
  // is reached.
  const double start = Time::Now();
  const double distance = Runner()._currentDistance;
  const double score = Runner()._currentScore;
  const float z = Position().z;

  Play("key Right down\nwait 1\nkey Right up\nwait 0.5");
  EXPECT_NEAR(Position().x, 6, 0.35);
  EXPECT_NEAR(JumpAndLand(), 0.93, 0.08);

  Leap();
  const double takeOff = Time::Now();
  Play("wait 0.5\nkey Left down\nwait 0.5\nkey Left up");
  EXPECT_NEAR(Runner()._rigidbody->Velocity().x, -8.6, 1);
  Await([] { return Runner().IsGround(); });
  EXPECT_NEAR(Time::Now() - takeOff, 2.37, 0.08);

  // Ten seconds cover about 201 units of z but 80 of counted distance. At 0.9 points for each of
  // those the score is 72 times the multiplier, so a multiplier of 2 would give 144, give or take
  // 2.
  Await([&] { return Time::Now() >= start + 10; });
  EXPECT_NEAR(Position().z - z, 201.2, 0.8);
  EXPECT_NEAR(Runner()._currentDistance - distance, 80, 1);
  EXPECT_NEAR(Runner()._currentScore - score, 80 * 0.9 * Runner().GetMultiScore(), Runner().GetMultiScore());
}

INSTANTIATE_TEST_SUITE_P(Motion, AtFrameRate, ::testing::Values(30, 60, 144), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace vellora::test
