/*
 * Drives the runner's boosts (head start, slow motion, coin magnet and obstacle pass) and checks
 * both what they do and what is left once they end. A test boots a save or starts on a plain,
 * triggers a boost through a key, a save flag or a direct call on the runner, and then waits until
 * the runner's state, the time scale or the road's colliders can be compared. The runner, the
 * save, the segment manager and the time scale are global state that a boost changes and has to
 * give back. Several waits therefore stop just before and just after the moment a boost should
 * end.
 */
#include "engine/physics/collider.h"
#include "game/foundation/design/game_design.h"
#include "game/run/input/touch_control.h"
#include "game/run/pickups/coin_pool.h"
#include "game/run/runner/runner_test.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora::test {
namespace {

class Boosts : public RunnerTest {
 protected:
  static const auto& Shop() { return Design()._FileVellora_Shop; }

  void StartWithHeadStart() {
    BootWith(R"({"_numHeadStart": 3})");
    // The flag goes into the save after booting and before Respawn, so that both the road and the
    // run start with the head start already chosen.
    Save()._autoHeadStart = 1;
    SegmentManager::_this->Respawn();
    StartRun();
  }
};

TEST_F(Boosts, TheHeadStartFliesToTheFirstHintAndPaysItsDistance) {
  StartWithHeadStart();
  // Both keys are pressed during the flight, where neither a jump nor steering may take hold: the
  // runner stays grounded and at x 0.
  Play("key Space\nkey Left down\nwait 1\nkey Left up");
  EXPECT_TRUE(Runner().IsGround());
  EXPECT_NEAR(Position().x, 0, 0.01);
  Await([] { return Runner()._currentSpeedMove == Runner().a_4; });
  Await([] { return Runner().stateHeadStart == 0; });
  const int worth = Shop()._SheetHead_Start[0].value;
  EXPECT_GE(Runner()._currentDistance, worth);
  // The upper bound catches a distance that is both flown and paid out. With a sheet value of 500,
  // anything from 500 up to just under 520 passes, while 1000 fails.
  EXPECT_LT(Runner()._currentDistance, worth + 20);

  Await([] { return Time::Scale() == 0; }, 5);
  Play("wait 1\nkey Space\nwait 0.2");
  EXPECT_TRUE(Runner().IsInAir());
}

TEST_F(Boosts, AHeadStartThatRunsIntoTheNextMinuteIsCountedOnce) {
  StartWithHeadStart();
  auto& score = Runner()._varQuestCheck._varQuestScorePoint;
  // Four seconds short of the minute, so that the flight crosses into the next one while it is
  // still earning.
  score.quest15MinCurrentSecond = 56;
  Await([] { return Runner().stateHeadStart == 0; });
  const double closedMinute = Save().listQuestScoreIn15MinDetail.at(0).ScoreGet;
  EXPECT_GT(closedMinute, 0);
  EXPECT_NEAR(closedMinute + score.quest15MinCurrentScore, score.totalInOneRun, 1e-3);
}

TEST_F(Boosts, AFallOnAHardTileEarnsTheSlowMotionHintUntilTheBoostIsTried) {
  StartOnPlain();
  const auto isHinted = [this] {
    Ahead("HintSlowMo", 1);
    player->Wait(0.3);
    return HudController::Instance->Owner().Find("slowMotionHint")->IsActiveSelf();
  };
  EXPECT_FALSE(isHinted());
  Runner().CurrentRoad = MainCharacter::RoadMark{._indexSpawn_1 = 1, ._hintSlowMo = true};
  Runner().OnDie(MainCharacter::HitObstacleWhenRun);
  SegmentManager::_this->SetRevive();
  MoveToPlain();
  EXPECT_TRUE(isHinted());

  Play("wait 10");
  Runner().StarSlow();
  EXPECT_FALSE(isHinted());
}

TEST_F(Boosts, DeathEndsTheHeadStart) {
  StartWithHeadStart();
  // Two seconds in, the flight is still on, so the death itself has to clear its state, its speed
  // and its lock on touch.
  player->Wait(2);
  Runner().OnDie(MainCharacter::HitObstacleWhenRun);
  EXPECT_EQ(Runner().stateHeadStart, 0);
  EXPECT_EQ(Runner()._currentSpeedMove, 20);
  EXPECT_TRUE(TouchControl::_this->IsCanTouch);
}

TEST_F(Boosts, SlowMotionKeepsTheJumpsShapeAndAlwaysGivesTheFullSpeedBack) {
  BootWith();
  StartRun();
  EXPECT_FALSE(Runner().CanStarSlow()) << "not before the first jump hint";
  MoveToPlain();
  const double airTime = JumpAndLand();
  Runner().StarSlow();
  player->Wait(0.3);
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_NEAR(JumpAndLand(), airTime, 0.05);

  // Started again while time is still speeding up.
  Await([] { return !Runner()._isSlowMotion; });
  player->Wait(0.2);
  // The way back to full speed takes a second, so the scale is still below 1 here. Taking that
  // value for the full speed would leave the game slow for good.
  Runner().StarSlow();
  Await([] { return !Runner()._isSlowMotion; });
  player->Wait(1.1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Time::FixedStep(), 0.02f);

  // Paused while it is.
  Runner().StarSlow();
  Await([] { return !Runner()._isSlowMotion; });
  Play("key Escape\nwait 2");
  EXPECT_EQ(Time::Scale(), 0);
  Play("tap @resume");
  Await([] { return Time::Scale() > 0; });
  EXPECT_EQ(Time::Scale(), 1);
}

// The way back from slow motion takes a second, and nothing that sets the time meanwhile may be undone by it.
TEST_F(Boosts, NeitherAJumpHintsHoldNorADeathIsUndoneByTheWayBackFromSlowMotion) {
  StartOnPlain();
  const auto easingBack = [this] {
    Runner().StarSlow();
    Await([] { return !Runner()._isSlowMotion; });
    player->Frame();
    EXPECT_LT(Time::Scale(), 1);
  };

  easingBack();
  SegmentManager::_this->CurrentHintHighJumpPass = 0;
  Ahead("hintHighJump", 1);
  // Longer than the second the way back takes, so an easing that still wrote the scale would have
  // lifted it from 0 by now.
  player->Wait(1.5);
  EXPECT_EQ(Time::Scale(), 0) << "the run's first jump hint holds the game";
  Play("key Space");
  EXPECT_EQ(Time::Scale(), 1);

  player->Wait(1);
  easingBack();
  Runner().OnDie(MainCharacter::HitObstacleWhenRun);
  // Only half of the way back, where an easing still at work would show a scale below 1.
  player->Wait(0.5);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Boosts, ObstaclesCanBePassedForFiveSecondsOnceARun) {
  BootWith(R"({"currentQualitySetting": 2})");
  StartRun();
  MoveToPlain();
  const auto solidObstacles = [] {
    return std::ranges::count_if(
        SegmentManager::_this->Owner().GetAllInChildren<Collider>(),
        [](const Collider* collider) { return collider->IsRunning() && collider->Owner().Tag() == "Obstacle"; });
  };
  const auto solid = solidObstacles();
  ASSERT_GT(solid, 0);
  Runner().StarPassObstacle();
  player->Wait(4.9);
  EXPECT_EQ(solidObstacles(), 0);
  // 4.9 and 0.2 make 5.1 seconds, just past the end of the boost. The second call in the same run
  // must then change nothing.
  player->Wait(0.2);
  Runner().StarPassObstacle();
  EXPECT_EQ(solidObstacles(), solid);
}

TEST_F(Boosts, TheMagnetDrawsCoinsAndNothingElseUntilItRunsOut) {
  StartOnPlain();
  const auto passCoinToTheSide = [this] {
    // The coin lies 6 to one side and the deadly trigger 6 to the other, both 30 ahead. At speed
    // 20 they are passed after 1.5 seconds, well within the wait.
    CoinPool::_this->SpawnCoin(Position() + Vec3{6, 0, 30}, 0.75f, nullptr, -1, false);
    Place(fmt::format(R"(<Collider tag="EventMissPlatform" trigger="true" position="-6 {} {}"/>)", kPlainHeight,
                      Position().z + 30));
    player->Wait(2.5);
  };
  Runner().StarCoinMagnet();
  passCoinToTheSide();
  EXPECT_EQ(Runner()._currentCoin, 1);

  // 2.5 seconds are already used up, so this ends 0.1 after the magnet does: for a value of 10,
  // 2.5 + 7.6 = 10.1.
  player->Wait(Shop()._SheetCoin_Magnet[0].value - 2.4);
  EXPECT_FALSE(Runner().IsUseCoinMagnet());
  passCoinToTheSide();
  EXPECT_EQ(Runner()._currentCoin, 1);
  EXPECT_FALSE(Runner().IsDie());
}

TEST_F(Boosts, TheObstaclePassOpensTheRoadForFiveSecondsOnceARun) {
  StartOnPlain();
  const auto solidObstacles = [] {
    return std::ranges::count_if(SegmentManager::_this->Owner().GetAllInChildren<Collider>(), [](const Collider* part) {
      return part->Owner().Tag() == "Obstacle" && part->IsEnabled();
    });
  };
  while (solidObstacles() == 0) {
    SegmentManager::_this->SpawnNextRoad(true);
    player->Wait(0.1);
  }
  Runner().StarPassObstacle();
  player->Wait(4.9);
  EXPECT_EQ(solidObstacles(), 0);
  player->Wait(0.2);
  Runner().StarPassObstacle();
  EXPECT_GT(solidObstacles(), 0);
}

}  // namespace
}  // namespace vellora::test
