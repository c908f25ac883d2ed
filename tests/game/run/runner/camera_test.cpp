/*
 * Checks the run camera by comparing its position with the runner's, or with its own earlier
 * position, after known waits. The menu orbit is tested without a run, while the bump and the head
 * start flight begin from a camera that already follows on a plain.
 */
#include "game/run/camera/camera_control.h"

#include "game/run/runner/runner_test.h"

namespace vellora::test {
namespace {

class RunCamera : public RunnerTest {
 protected:
  static CameraControl& Camera() { return *CameraControl::_this; }
  static Vec3 Eye() { return Camera().Owner().Position(); }

  void StartFollowed() {
    StartOnPlain();
    Camera().SetRevive();
    player->Frame();
  }
};

TEST_F(RunCamera, TheMenuOrbitSweepsFromOneSideToTheOtherAndBack) {
  BootWith();
  Camera().BeginRotate();
  player->Frame();
  const Vec3 start = Eye();
  player->Wait(30);
  // Half a cycle mirrors the view in x and z at the same height.
  EXPECT_LT(glm::distance(Eye(), Vec3(-start.x, start.y, -start.z)), 0.1);
  player->Wait(30);
  EXPECT_LT(glm::distance(Eye(), start), 0.1);
}

TEST_F(RunCamera, ABumpHoldsTheViewForAMomentAndThenItFollowsAgain) {
  StartFollowed();
  const float behind = Position().z - Eye().z;
  Camera().SetHitObstacle();
  player->Wait(0.25);
  // The held camera falls behind by the ground the runner covers: 0.25 seconds at speed 20 is
  // about 5.
  EXPECT_GT(Position().z - Eye().z, behind + 3);
  player->Wait(0.2);
  EXPECT_NEAR(Position().z - Eye().z, behind, 0.5);
}

TEST_F(RunCamera, TheHeadStartFlightHoldsTheRunnerAndHandsItsSpeedBack) {
  StartFollowed();
  const float speed = Runner()._currentSpeedMove;
  Camera().SetStartHead();
  EXPECT_EQ(Runner()._currentSpeedMove, 0);
  Await([] { return Camera().GetCameraState() == CameraControl::cameraStateNormal; }, 1);
  EXPECT_EQ(Runner()._currentSpeedMove, speed);
  EXPECT_FALSE(Runner().IsDie());
}

}  // namespace
}  // namespace vellora::test
