/*
 * Leads the player through the tutorial by way of StartStep, the questions the runner asks before
 * acting on an input, and UpdateCheckTutorial. A step that wants an input freezes the runner and
 * waits. A permitted jump ends it at once, while a hold passes to Held, may go to Released and
 * back, and leaves through Finishing. EndStep then hides the prompt, moves the saved step on and
 * lifts the freeze. The trophy and closing texts are timed routines that freeze nothing.
 */
#include "game/run/tutorial/tutorial_control.h"

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/runner/main_character.h"
#include "game/screens/common/fades.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/services/analytics/firebase_analytics.h"

namespace vellora {
namespace {

using save::StateTutorial;
using enum save::StateTutorial;

constexpr float kFadeTime = 0.5f;
constexpr float kTrophyTextTime = 2.5f;
constexpr float kCompleteTime = 3.5f;
constexpr int kLastReportedStep = 8;

// Returns a reference into the save data, so assigning to it changes the saved progress itself.
StateTutorial& CurrentStep() { return SaveGame::Data().StateTutorial; }

bool IsJumpStep(StateTutorial step) { return step == Jump1 || step == Jump2 || step == Jump3; }

// MoveRightEnd only names a trigger, and is never the current step.
StateTutorial StepAfter(StateTutorial step) {
  // Plain steps advance by adding one, so the order of the enum's values is the order of the
  // lessons.
  return step == MoveRight ? TurnLeftAtPlatform : static_cast<StateTutorial>(static_cast<int>(step) + 1);
}

void Report(StateTutorial step) { Firebase_Analytics::Analytics_Tutorial_Step(static_cast<int>(step)); }

// Accepts an empty object, because prompts leave out the parts they do not have.
void Show(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void TutorialControl::Bind(Binder& bind) {
  bind.Field("TimeDelayTurnLeftAtPlatform", TimeDelayTurnLeftAtPlatform);
  bind.Field("TimeDelayTurnRightAtPlatform", TimeDelayTurnRightAtPlatform);
  bind.Field("MoveRightEndX", MoveRightEndX);
}

void TutorialControl::OnCreated() { _this = this; }

void TutorialControl::Respawn() {
  // A caption still waiting would otherwise go on into the new run.
  StopAllRoutines();
  SubState = Phase::None;
  for (const StateTutorial step :
       {Jump1, Jump2, MoveRight, TurnLeftAtPlatform, TurnRightAtPlatform, Jump3, TrophyText, Complete}) {
    PromptOf(step).group->SetActive(false);
  }
  ShowHighJumpHint(false);
  // Chosen last, because PromptOf and ShowHighJumpHint depend on it: the loop above has to hide
  // the prompts of the type used so far.
  typeTutorial = Input::HasTouchDevice() ? enumTypeTutorial::touch : enumTypeTutorial::keyboard;
}

TutorialControl::Prompt TutorialControl::PromptOf(StateTutorial step) const {
  const TutorialPrompts& p = *HudManager::_this;
  // The keyboard variants leave the notice empty, as there is no finger to place.
  const bool keys = typeTutorial == enumTypeTutorial::keyboard;
  switch (step) {
    case Jump1:
      return {keys ? p.TutorialHintJumpKeyBoard : p.TutorialHintJump};
    case Jump2:
      return {keys ? p.TutorialHintJumpAgainKeyBoard : p.TutorialHintJumpAgain};
    case Jump3:
      return {keys ? p.TutorialCollectTrophyKeyBoard : p.TutorialCollectTrophy};
    case MoveRight:
      if (keys) {
        return {p.TutorialMoveRightKeyBoard,       {},
                p.TutorialMoveRightEffectKeyBoard, p.TutorialMoveRightEffectImageKeyBoard,
                p.TutorialMoveRightText1KeyBoard,  p.TutorialMoveRightText2KeyBoard};
      }
      return {p.TutorialMoveRight,       p.TutorialMoveRightNotice,
              p.TutorialMoveRightEffect, p.TutorialMoveRightEffectImage,
              p.TutorialMoveRightText1,  p.TutorialMoveRightText2};
    case TurnLeftAtPlatform:
      if (keys)
        return {p.TutorialTurnLeftAtPlatformKeyBoard,
                {},
                p.TutorialTurnLeftAtPlatformEffectKeyBoard,
                p.TutorialTurnLeftAtPlatformEffectImageKeyBoard};
      return {p.TutorialTurnLeftAtPlatform, p.TutorialTurnLeftAtPlatformNotice, p.TutorialTurnLeftAtPlatformEffect,
              p.TutorialTurnLeftAtPlatformEffectImage};
    case TurnRightAtPlatform:
      if (keys)
        return {p.TutorialTurnRightAtPlatformKeyBoard,
                {},
                p.TutorialTurnRightAtPlatformEffectKeyBoard,
                p.TutorialTurnRightAtPlatformEffectImageKeyBoard};
      return {p.TutorialTurnRightAtPlatform, p.TutorialTurnRightAtPlatformNotice, p.TutorialTurnRightAtPlatformEffect,
              p.TutorialTurnRightAtPlatformEffectImage};
    case TrophyText:
      return {p.TutorialTrophyText};
    default:
      return {p.TutorialComplete};
  }
}

void TutorialControl::ShowHighJumpHint(bool shown) {
  const TutorialPrompts& p = *HudManager::_this;
  Object& hint =
      (typeTutorial == enumTypeTutorial::keyboard ? p.TutorialHintHighJumpAllKeyBoard : p.TutorialHintHighJumpAll)
          ->Owner();
  // Showing fades in, but hiding takes effect at once.
  shown ? FadeIn(hint, kFadeTime) : hint.SetActive(false);
}

void TutorialControl::StartStep(StateTutorial step) {
  if (!IsTutorial) return;
  switch (step) {
    case Begin:
      return;
    case MoveRight:
      return StartTutorialMoveRight();
    case MoveRightEnd:
      return TutorialMoveRightEventEnd();
    case TrophyText:
      return StartTutorialTrophyText();
    case Complete:
      return StartTutorialComplete();
    default:
      return AskFor(step);
  }
}

void TutorialControl::AskFor(StateTutorial step) {
  Report(step);
  // Only the current step's input lifts the freeze, so the step that asks is the current one, whatever came before.
  CurrentStep() = step;
  SubState = Phase::Waiting;
  CurrentTimeDelayAction = 0;
  MainCharacter::_this->SetFrozen(true);

  const Prompt prompt = PromptOf(step);
  // Jump prompts have no progress image. For the others the fill of an earlier attempt is cleared.
  if (prompt.progress) prompt.progress->SetFill(0);
  ShowHolding(prompt, false);
  FadeIn(prompt.group->Owner(), kFadeTime);
}

// Swaps the prompt between its two looks: notice and first text while waiting, effect and second
// text while the side is held.
void TutorialControl::ShowHolding(const Prompt& prompt, bool holding) {
  Show(prompt.notice, !holding);
  Show(prompt.textBefore, !holding);
  Show(prompt.textDuring, holding);
  Show(prompt.effect, holding);
}

void TutorialControl::EndStep() {
  // Must come before the step advances, or the next step's prompt would be hidden and this one
  // left on screen.
  PromptOf(CurrentStep()).group->SetActive(false);
  CurrentStep() = StepAfter(CurrentStep());
  SubState = Phase::None;
  MainCharacter::_this->SetFrozen(false);
}

void TutorialControl::StartTutorialMoveRight() {
  // The progress bar measures the distance from where the runner stands when asked.
  MoveRightBaseX = MainCharacter::_this->Owner().Position().x;
  AskFor(MoveRight);
}

void TutorialControl::TutorialMoveRightEventEnd() {
  // A trigger met during another step is ignored, so the end of this step is neither reported nor
  // carried out twice.
  if (CurrentStep() != MoveRight) return;
  Report(MoveRightEnd);
  FinishHold();
}

void TutorialControl::FinishHold() {
  // The runner asks CanHoldEnd before it stops steering. In Finishing the answer is yes; in Held
  // the same question would freeze the game and be refused.
  SubState = Phase::Finishing;
  Teaches(Side::Left) ? MainCharacter::_this->TouchLeftEnd() : MainCharacter::_this->TouchRightEnd();
  // Comes after the touch has ended, because Teaches looks at the current step and would no longer
  // match once it has moved on.
  EndStep();
}

// Adds one frame's time at each call, so it should run once a frame.
void TutorialControl::UpdateCheckTutorial() {
  if (!IsTutorial || SubState != Phase::Held) return;
  ui::Image& progress = *PromptOf(CurrentStep()).progress;
  // This step is measured by distance: from a start at x = 10 to an end at 90, the bar is half
  // full at 50. A full bar does not end it; the MoveRightEnd trigger does.
  if (CurrentStep() == MoveRight)
    return progress.SetFill(InverseLerp(MoveRightBaseX, MoveRightEndX, MainCharacter::_this->Owner().Position().x));

  const float duration = Teaches(Side::Left) ? TimeDelayTurnLeftAtPlatform : TimeDelayTurnRightAtPlatform;
  // Time adds up over several holds, since letting go does not reset it: with a duration of 0.3, a
  // hold of 0.2 seconds leaves 0.1 for the next.
  CurrentTimeDelayAction += Time::Delta();
  progress.SetFill(InverseLerp(0, duration, CurrentTimeDelayAction));
  if (CurrentTimeDelayAction >= duration) FinishHold();
}

bool TutorialControl::Teaches(Side side) {
  const StateTutorial step = CurrentStep();
  return side == Side::Left ? step == TurnLeftAtPlatform : step == MoveRight || step == TurnRightAtPlatform;
}

// Letting go freezes the game but does not end the steering, so taking hold again has none to begin.
bool TutorialControl::CanHoldBegin(Side side) {
  if (!IsTutorial) return true;
  if (!Teaches(side) || (SubState != Phase::Waiting && SubState != Phase::Released)) return false;
  ShowHolding(PromptOf(CurrentStep()), true);
  MainCharacter::_this->SetFrozen(false);
  // Sets Held and tests the phase before it: true from Waiting, so the runner starts to steer, and
  // false from Released.
  return std::exchange(SubState, Phase::Held) == Phase::Waiting;
}

bool TutorialControl::CanHoldEnd(Side side) {
  if (!IsTutorial) return true;
  if (!Teaches(side)) return false;
  // Letting go too early freezes the game and answers no, so the runner keeps steering until the
  // hold is complete.
  if (SubState == Phase::Held) {
    SubState = Phase::Released;
    MainCharacter::_this->SetFrozen(true);
  }
  return SubState == Phase::Finishing;
}

bool TutorialControl::CanJumpBegin() {
  if (!CanJumpEnd()) return false;
  // Asking uses up the step: it moves on and the phase becomes None, so a second question is
  // refused until another step asks for a jump.
  if (IsTutorial) EndStep();
  return true;
}

bool TutorialControl::CanJumpEnd() const {
  return !IsTutorial || (SubState == Phase::Waiting && IsJumpStep(CurrentStep()));
}

void TutorialControl::StartTutorialTrophyText() {
  // This step waits for no input, so it becomes the current one directly, without AskFor and its
  // freeze.
  CurrentStep() = TrophyText;
  Start(ShowCaption(TrophyText, kTrophyTextTime));
}

void TutorialControl::StartTutorialComplete() { Start(Conclude()); }

Routine TutorialControl::ShowCaption(StateTutorial step, float seconds) {
  const Ref<Object> caption = PromptOf(step).group->Owner();
  FadeIn(*caption, kFadeTime);
  co_await Seconds(seconds);
  FadeOut(*caption, kFadeTime);
  // Waits out the fade, so whoever awaits this goes on after the caption is gone.
  co_await Seconds(kFadeTime);
}

Routine TutorialControl::Conclude() {
  co_await ShowCaption(Complete, kCompleteTime);
  CameraControl::_this->EndIntroMode();
  // Saved after the caption, about four seconds in; if Respawn stops the routine before that, the
  // tutorial does not count as complete.
  CurrentStep() = Complete;
  MainCharacter::_this->OnSwitchControlType(MainCharacter::ControlType1);
  Firebase_Analytics::Analytics_Tutorial_Step(kLastReportedStep);
}

}  // namespace vellora
