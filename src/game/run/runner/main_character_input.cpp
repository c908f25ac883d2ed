// What the runner does when asked to steer or jump.
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/daily/daily_quest.h"
#include "game/run/character/anim_character_config.h"
#include "game/run/pet/bird_follow.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/tutorial/auto_play_action.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {
namespace {

using Recorded = AutoPlayAction::enumAutoPlayAction;

// How long a jump pressed in a fall waits for the ground.
constexpr float kJumpMemory = 0.75f;
constexpr float kFlipChance = 0.5f;

// Handlers call this last, after their early returns, so a refused input is not recorded.
void Record(Recorded action) { AutoPlayAction::_this->AddAction(action); }

}  // namespace

// Steering and jumping both need control, which death takes away, and no head start in progress.
bool MainCharacter::AcceptsInput() const { return _isCanControl && stateHeadStart == 0; }

void MainCharacter::TouchLeftBegin() {
  // A side already held is refused, so a repeated press neither counts as another touch nor resets
  // the force.
  if (!AcceptsInput() || !TutorialControl::_this->CanTouchLeftBegin() || _isMoveLeft) return;
  // The flag and the force go by reference, which lets both sides share one routine while each
  // keeps its own values.
  BeginSteering(_isMoveLeft, _currentAccelerationSpeedOnAirLeft);
  Record(Recorded::left);
}

void MainCharacter::TouchRightBegin() {
  if (!AcceptsInput() || !TutorialControl::_this->CanTouchRightBegin() || IsMoveRight) return;
  BeginSteering(IsMoveRight, _currentAccelerationSpeedOnAirRight);
  Record(Recorded::right);
}

void MainCharacter::TouchLeftEnd() {
  // A release counts only for a side that is held, so each recorded leftEnd follows a press that
  // was accepted.
  if (!AcceptsInput() || !TutorialControl::_this->CanTouchLeftEnd() || !_isMoveLeft) return;
  EndSteering(_isMoveLeft, _currentAccelerationSpeedOnAirLeft);
  Record(Recorded::leftEnd);
}

void MainCharacter::TouchRightEnd() {
  if (!AcceptsInput() || !TutorialControl::_this->CanTouchRightEnd() || !IsMoveRight) return;
  EndSteering(IsMoveRight, _currentAccelerationSpeedOnAirRight);
  Record(Recorded::rightEnd);
}

void MainCharacter::BeginSteering(bool& held, float& airForce) {
  NoteTouch();
  held = true;
  airForce = BaseAirSteering();
  // Touches matter in long jumps only: CountLongLanding and CountPerfectLanding compare the number
  // with one.
  if (IsLongJump()) AddCountTouch();
}

void MainCharacter::EndSteering(bool& held, float& airForce) {
  held = false;
  // Back to the base, whatever the force had become, so the next press starts level.
  airForce = BaseAirSteering();
}

float MainCharacter::BaseAirSteering() const {
  return IsLongJump() ? _currentAccelerationSpeedOnAir : AccelerationSpeedOnAirShortJump;
}

void MainCharacter::Jump() {
  if (!AcceptsInput() || HudController::Instance->_isPauseGame || !TutorialControl::_this->CanJumpBegin()) return;
  if (!InTutorial()) ResumeAfterFirstHint();

  // A press while falling after a jump is remembered with its time limit. This has to come before
  // the ground test, which turns away a press made in the air.
  if (_varHelperJump.state == varHelperJump::kJumped && _rigidbody->Velocity().y < 0)
    _varHelperJump = {varHelperJump::kWaiting, kJumpMemory};
  // A replay may take off without ground, so that the recorded jump is not lost.
  if (!IsGround() && !IsReplaying()) return;

  TakeOff();
  // Used up by this take-off. A press refused above does not reach this line and leaves the flag
  // for the next one.
  const bool perfect = std::exchange(_varTrickShot.statePerfectJump, false);
  if (perfect) CompleteTrickShot(PerformPerfectJump);
  if (_varHelperJump.state == varHelperJump::kIdle) _varHelperJump.state = varHelperJump::kJumped;
  CountJump(perfect);
  _soundPlay->PlaySoundJump();
  Record(Recorded::jump);
}

void MainCharacter::JumpEnd() {
  if (!AcceptsInput() || !TutorialControl::_this->CanJumpEnd()) return;
  // Letting go during the push ends it early and puts the runner in the air; at any other time the
  // release is only recorded.
  if (_localCharacterState == CHARACTER_STATE_PUSH_JUMP) SetCharacterState(CHARACTER_STATE_ON_AIR);
  Record(Recorded::jumpEnd);
}

// The first jump hint of a run holds the game until the player jumps; only then are the buttons offered.
void MainCharacter::ResumeAfterFirstHint() {
  HudController& hud = *HudController::Instance;
  // A reference, so the 2 written below lands in the SegmentManager, and the game is released only
  // once.
  int& hintsPassed = SegmentManager::_this->CurrentHintHighJumpPass;
  if (hintsPassed == 1) {
    hintsPassed = 2;
    SetFrozen(false);
    TutorialControl::_this->ShowHighJumpHint(false);
    hud.AppearTimeShift();
    hud.AppearActiveCoin();
  }
  const bool onDailyQuest = hud._dailyQuest && hud._dailyQuest->doingDailyQuest;
  // Looked at on each jump outside the tutorial, not just the first. Before any hint has passed,
  // the pause button is left as it is.
  if (hintsPassed > 0 && (onDailyQuest || SaveGame::Data().IsTutorialComplete())) {
    hud.ShowPauseButton(true);
    hud._touchPause = false;
  }
}

void MainCharacter::TakeOff() {
  // The chance is drawn for short jumps only. A flip goes to BeginAirTime alone; _currentTypeJump
  // keeps its value.
  const bool flips = _currentTypeJump == TYPE_JUMP_SHORT && Random::Value() < kFlipChance;
  SetCharacterState(CHARACTER_STATE_PUSH_JUMP);
  _currentTimePushJump = _currentTimeDelayPushJump = 0;
  // Stores the type before the IsLongJump() questions below are asked.
  BeginAirTime(flips ? TYPE_JUMP_FLIP : _currentTypeJump);

  AnimCharacterConfig& animations = *AnimCharacterConfig::Instance;
  animations.AnimShortJump();
  animations.AnimLongJump();
  onJump();
  NoteTouch();
  hasJump = true;

  // A short hop leaves the count of the last long jump standing.
  if (IsLongJump()) _countTouch = 0;
  _birdModel->SetCharState(IsLongJump() ? BirdFollow::StateChar::_BeginJumpLong
                                        : BirdFollow::StateChar::_BeginJumpShort);
  AddImpulse(JumpPoint * (IsLongJump() ? _currentJumpForce : _currentJumpForceShortJump));
  PlayFromStart(IsLongJump() ? animations.JumpBegin() : animations.JumpShortBegin());
  // Set for both sides, so a side held through the take-off also starts from the new jump's base.
  _currentAccelerationSpeedOnAirLeft = _currentAccelerationSpeedOnAirRight = BaseAirSteering();
}

// Picks the gravity and the air speed for the whole jump. The type is stored first, because the
// choices below ask IsLongJump().
void MainCharacter::BeginAirTime(enumTypeJump type) {
  _currentJumpJumpType = type;
  _currentTimeDelayFlyModeBeforeDie = 0;
  _currentForceGravityNow = IsLongJump() ? _currentForceGravity_ : _currentForceGravityShortJump;
  _currentMultiplyOnAirSpeedNow = IsLongJump() ? _currentMultiplyOnAirSpeed : _currentMultiplyOnAirShortJumpSpeed;
}

// A force for one step, scaled so that it gives the same speed whatever the step's length.
void MainCharacter::AddImpulse(Vec3 force) { _rigidbody->AddForce(force * (kReferenceStep / Time::FixedStep())); }

}  // namespace vellora
