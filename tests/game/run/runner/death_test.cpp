/*
 * Plays runs to their end and checks the cause that is recorded, what the death saves, and the
 * state the runner and the camera are left in. A parameterized test stages four causes by choosing
 * the ground, the obstacle and the jump, then follows the camera until the runner is restored. The
 * other tests cover the event road, a runner that is stuck, a revive, and the score of a last
 * trick shot. They wait between the death and the checks, because parts of the ending take time.
 */
#include "engine/audio/sound_source.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/animator.h"
#include "game/foundation/design/game_design_param.h"
#include "game/run/camera/camera_control.h"
#include "game/run/character/character_model.h"
#include "game/run/runner/runner_test.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora::test {
namespace {

using Cause = MainCharacter::enumTypeDie;
using RunEnd = RunnerTest;

class EachCause : public RunnerTest, public ::testing::WithParamInterface<Cause> {};

TEST_P(EachCause, EndsTheRunAndTheCameraFliesHome) {
  BootWith();
  const Vec3 menuView = CameraControl::_this->Owner().Position();
  StartRun();
  // For a missed platform the ground is just 10 long and the runner runs off its end. The other
  // causes need ground that outlasts the obstacle at 12.
  MoveToPlain(GetParam() == Cause::MissThePlatform ? 10 : 500);
  if (GetParam() != Cause::MissThePlatform) Ahead("Obstacle", 12);
  if (GetParam() == Cause::HitObstacleWhenShortJump) Play("key Space");
  // What the runner is doing when it meets the obstacle decides the cause: a key press gives the
  // short jump, Leap the long one, and neither leaves it running.
  if (GetParam() == Cause::HitObstacleWhenLongJump) Leap();
  Await([] { return Runner().IsDie(); });
  EXPECT_EQ(Runner().LastTypeDie, GetParam());
  EXPECT_TRUE(Runner()._currentCharacterModel->_ragdoll->IsLoose());
  EXPECT_GT(Save().totalDistanceRun, 0);

  // So short a run has neither a revive nor a result.
  Await([] { return CameraControl::_this->_isDone; }, 30);
  EXPECT_FALSE(Runner().IsDie());
  EXPECT_FALSE(Runner()._currentCharacterModel->_ragdoll->IsLoose());
  EXPECT_LT(glm::distance(CameraControl::_this->Owner().Position(), menuView), 0.5);
  player->Wait(3);
  EXPECT_LT(glm::length(Position()), 0.05);
  EXPECT_EQ(CharacterSoundPlay::_this->WindEffect->Volume(), 0);
}

INSTANTIATE_TEST_SUITE_P(Death, EachCause,
                         ::testing::Values(Cause::HitObstacleWhenLongJump, Cause::MissThePlatform,
                                           Cause::HitObstacleWhenShortJump, Cause::HitObstacleWhenRun));

TEST_F(RunEnd, TheEventRoadRemembersWhatWasPassedAndEndsWithTheCameraPullingAway) {
  BootWith();
  player->Wait(1);
  HudController::Instance->StartEvent(0);
  Await([] { return Runner()._varStartEffect.StartState == MainCharacter::varStartEffect::kRunning; });
  // The autopilot plays one second at a time and stops as soon as a passed segment is saved, or
  // after 20 seconds, when the assertions below report the failure.
  for (int second = 0; second < 20 && Save()._segementEventPass._listSegment.empty(); ++second) Play("autopilot 1");
  ASSERT_EQ(Runner().CurrentRoad.value()._indexSpawn_1, 2);
  const auto& passed = Save()._segementEventPass._listSegment;
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0]._roadIndex, std::vector{Runner().CurrentRoad->_indexInSegment})
      << "the opening road is no candidate";

  MoveToPlain();
  Ahead("EndSpecial", 1);
  // The event does not end at the trigger itself but between 1.9 and 2.2 seconds later. Until then
  // the runner lives on, though the game can no longer be paused.
  player->Wait(1.9);
  EXPECT_FALSE(Runner().IsDie());
  EXPECT_FALSE(CameraControl::_this->IsValidForPauseHud());
  player->Wait(0.3);
  EXPECT_TRUE(Runner().IsDie());
  EXPECT_EQ(Runner().LastTypeDie, Cause::EndSpecialEvent);

  // As after six restarts, when the flight begins with the jungle still in place.
  CameraControl::_this->StartEffectDie();
  Await([] { return CameraControl::_this->_isDone; });
}

TEST_F(RunEnd, ARunnerThatStandsStillIsFoundStuck) {
  StartOnPlain();
  // The new tag keeps the collision from counting as a hit on an obstacle. The runner reaches it
  // after about 0.25 seconds at speed 20, which leaves some 1.25 seconds to notice that it no
  // longer moves.
  Ahead("Obstacle", 5).SetTag("Wall");
  Await([] { return Runner().IsDie(); }, 1.5);
  EXPECT_EQ(Runner().LastTypeDie, Cause::HitObstacleWhenRun);
}

TEST_F(RunEnd, AReviveLeavesNothingOfTheFallAndCountsTheDistanceOnce) {
  StartOnPlain(10);
  const double distanceBefore = Save().totalDistanceRun;
  Ahead("highJumpObstacle", 0, 5000).SetLocalScale({1, 50, 1});
  Await([] { return Runner().IsDie(); });
  player->Wait(2);
  const double score = Runner()._currentScore;
  Ahead("hintHighJump", 5);
  player->Wait(0.5);
  EXPECT_EQ(SegmentManager::_this->CurrentHintHighJumpPass, 2) << "the dead meet no triggers";

  SegmentManager::_this->SetRevive();
  player->Wait(0.3);
  EXPECT_TRUE(Runner().IsGround());
  EXPECT_FALSE(Runner().IsFlyMode());
  EXPECT_FALSE(Runner()._currentCharacterModel->_ragdoll->IsLoose());
  EXPECT_TRUE(Runner()._currentCharacterModel->_animator->IsEnabled()) << "back in its pose";
  EXPECT_LT(glm::length(Runner()._rigidbody->Velocity()), 0.5) << "nothing left of the fall's speed";
  EXPECT_NEAR(Position().y, 0, 0.05);
  EXPECT_EQ(Runner()._currentTypeJump, MainCharacter::TYPE_JUMP_SHORT);
  EXPECT_EQ(Runner()._reviveTimes, 1);
  EXPECT_GT(Runner()._currentScore, score);

  Runner().OnDie(Cause::HitObstacleWhenRun);
  // The distance is saved at both deaths, so the second may add no more than what came since the
  // first. With 120 at the first and 150 at the second, the total grows by 120 and then by 30, not
  // by 270.
  EXPECT_EQ(Save().totalDistanceRun - distanceBefore, Runner()._currentDistance);
}

TEST_F(RunEnd, AHardRunsLastTrickShotCountsForTheRecordAndForInsane) {
  BootWith(R"({"_typeCurrentPlay": 1, "_typeCurrentUnlock": 1, "highScore": 1})");
  StartRun();
  MoveToPlain();
  // Three points short of the unlock, so the run gets there only if the trick shot's points are
  // counted before the death is settled.
  Runner()._currentScore = GameDesignParam::Instance->_pointUnlockInsane - 3;
  Runner().CompleteTrickShot(MainCharacter::PerformPerfectJump);
  Runner().OnDie(Cause::HitObstacleWhenRun);
  player->Wait(1.5);
  EXPECT_EQ(Save()._typeCurrentUnlock, save::TypeDifficult::Insane);
  EXPECT_NEAR(Save().highScore, Runner()._currentScore, 1);
}

}  // namespace
}  // namespace vellora::test
