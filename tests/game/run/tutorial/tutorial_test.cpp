// The first run's lessons, when a run ends in the middle of one.
#include "engine/ui/group.h"
#include "game/run/runner/runner_test.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/game_over/hud_manager.h"

namespace vellora::test {
namespace {

using Tutorial = RunnerTest;
using Phase = TutorialControl::Phase;
using save::StateTutorial;

TEST_F(Tutorial, ARespawnForgetsALessonThatWasCutShort) {
  BootWith(R"({"StateTutorial": 0})");
  StartRun();
  TutorialControl& tutorial = *TutorialControl::_this;
  Await([&] { return tutorial.SubState == Phase::Waiting; });
  const Object& prompt = HudManager::_this->TutorialHintJumpKeyBoard->Owner();
  ASSERT_TRUE(prompt.IsActiveSelf());

  // Held at the move-right lesson, as if the run ended with the finger still down.
  Play("key Space\nwait 1");
  Await([&] { return Save().StateTutorial == StateTutorial::Jump2 && tutorial.SubState == Phase::Waiting; });
  Play("key Space");
  Await([&] { return Save().StateTutorial == StateTutorial::MoveRight && tutorial.SubState == Phase::Waiting; });
  Play("key Right down\nwait 0.3");
  ASSERT_EQ(tutorial.SubState, Phase::Held);
  const Object& moveRight = HudManager::_this->TutorialMoveRightKeyBoard->Owner();
  ASSERT_TRUE(moveRight.IsActiveSelf());

  Runner().Respawn();
  EXPECT_EQ(tutorial.SubState, Phase::None);
  EXPECT_EQ(Time::Scale(), 1) << "nothing stays frozen";
  EXPECT_FALSE(prompt.IsActiveSelf());
  EXPECT_FALSE(moveRight.IsActiveSelf());
  EXPECT_EQ(Save().StateTutorial, StateTutorial::Jump1);
  EXPECT_FALSE(tutorial.CanTouchRightBegin()) << "the next run opens with the first lesson";
  Play("key Right up");
}

}  // namespace
}  // namespace vellora::test
