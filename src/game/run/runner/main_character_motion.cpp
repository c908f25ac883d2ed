// The runner's physics step and its frame step.
//
// Running forward is a displacement. The body's velocity holds only the jump, the steering in the air and the push of
// a landing.
#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/ui/image.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/input/touch_control.h"
#include "game/run/pet/bird_follow.h"
#include "game/run/road/path_model_curve.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/hud/hud_relic_unlock_process.h"

namespace vellora {
namespace {

// Steering against the drift is this much stronger.
constexpr float kBrakingBoost = 1.5f;

// Length of the downward ray in CheckLeftGround, which starts at the runner's position plus one
// Forward.
constexpr float kGroundProbe = 2;
// A contact that ends while the body is level or rising, with a vertical speed above this, is not
// a fall.
constexpr float kLeavingSpeed = -0.05f;
// An unsupported runner sinking faster than this is put in the air without asking the ray again.
constexpr float kFallingSpeed = -3;

// A runner that covers no more than this between two checks is stuck.
constexpr float kStuckDistance = 0.5f;
// Seconds until the first check; later ones follow at the shorter interval below.
constexpr float kFirstStuckCheck = 1;
constexpr float kStuckCheckInterval = 0.5f;

}  // namespace

// The order counts: the start effect holds back the rest until it is running, and a fall off an
// edge is settled before the move, which asks IsGround whether to steer on the ground or in the
// air.
void MainCharacter::MainCharacterFixedUpdate(float step) {
  if (!_isInited) return;
  UpdateStartEffect(step);
  if (_varStartEffect.StartState != varStartEffect::kRunning) return;

  TutorialControl::_this->UpdateCheckTutorial();
  // Only a death that IsCrash accepts stops the body here; after another kind it goes on moving.
  if (IsDie() && IsCrash(LastTypeDie)) return;
  // MoveOnCurve dereferences the curve, so without one the control has to go back to straight
  // running.
  if (!CurrentPathModelCurve) _controlType = CONTROL_TYPE_MOVE;

  // Ground just ahead can excuse a contact that ended, and then turn out to be out of reach.
  if (IsGround() && !_rigidbody->IsSupported() && _rigidbody->Velocity().y < kFallingSpeed) FallOffEdge();

  _controlType == CONTROL_TYPE_MOVE ? MoveStraight(step) : MoveOnCurve(step);
  UpdateHeadStart(step);
  if (!IsGround() && _rigidbody->Velocity().y < 0) {
    // The extra pull acts only on the way down. In slow motion it is scaled by the reference step,
    // so the length of the actual step no longer matters.
    _rigidbody->AddForce(-Owner().Up() * _currentForceGravityNow * (_isSlowMotion ? kReferenceStep : step));
  }
}

// At a speed of 20 and a step of 0.02 this is 0.4 units on the ground; in the air the same
// distance is scaled by the air multiplier.
Vec3 MainCharacter::ForwardStep(float step) const {
  return Owner().Forward() * _currentSpeedMove * step * (IsGround() ? 1 : _currentMultiplyOnAirSpeedNow);
}

// -1 for left and 1 for right; both sides cancel out.
float MainCharacter::SteeringSide() const { return static_cast<float>(IsMoveRight - _isMoveLeft); }

void MainCharacter::MoveBy(Vec3 shift) {
  if (!IsReplaying()) _rigidbody->MovePosition(_rigidbody->Position() + shift);
}

// Steering on the ground shifts the position and ends with the touch. In the air it changes the
// velocity instead, so only the forward part goes through MoveBy.
void MainCharacter::MoveStraight(float step) {
  Vec3 shift = ForwardStep(step);
  if (IsGround()) {
    Lean(SteeringSide() * EffectGroundTurnLRMaxAngle, EffectGroundTurnLRSpeedTurn * step);
    shift += Owner().Right() * SteeringSide() * _currentAcceletaionSpeed * step;
  } else {
    if (!IsReplaying()) SteerInAir(step);
    if (IsLongJump()) Lean(SteeringSide() * EffectAirTurnLRMaxAngle, EffectAirTurnLRSpeedTurn * step);
  }
  MoveBy(shift);
}

// The force grows for as long as a side is held, and the drift that it gives lasts until the landing.
void MainCharacter::SteerInAir(float step) {
  const Vec3 right = Owner().Right();
  // Only the sideways part of the velocity is measured and corrected, which leaves the jump's
  // vertical speed alone.
  const float drift = glm::dot(_rigidbody->Velocity(), right);
  float push = 0;
  if (const float side = SteeringSide(); side != 0) {
    // Each side has its own growing force, so holding left does not strengthen a later push to the
    // right.
    float& force = side < 0 ? _currentAccelerationSpeedOnAirLeft : _currentAccelerationSpeedOnAirRight;
    // The product is negative when the push opposes the drift: a drift of 2 with side -1 gives -2,
    // and the push is multiplied by 1.5.
    push = side * force * step * (drift * side < 0 ? kBrakingBoost : 1);
    force *= 1 + AccelerationSpeedOnAirForControlType3 * step;
  }
  // The limit covers this step's push too: after a few seconds that alone would be far beyond it.
  const float limit = IsLongJump() ? _currentAccelerationSpeedOnAirMax : AccelerationSpeedOnAirMaxShortJump;
  const float steered = std::clamp(drift + push * step / _rigidbody->mass, -limit, limit);
  _rigidbody->SetVelocity(_rigidbody->Velocity() + right * (steered - drift));
}

// Both clocks run on even while the curve is not held. That does no harm to the next hold, because
// GripCurve sets them anew before FollowCurve reads them.
void MainCharacter::MoveOnCurve(float step) {
  _currentTimeRotate += step;
  _currentTimeRotateChar += step;
  const float turnSide = CurrentPathModelCurve->_currentTypeTurn == PathModelCurve::TurnLeft ? -1 : 1;
  // The curve is followed while the player holds the side it turns to, or without a touch once
  // AutoPass is reached. Otherwise the runner goes straight ahead.
  if (SteeringSide() == turnSide || IsFirstHoldInCurvePathState == CurveState::AutoPass) {
    GripCurve();
    FollowCurve();
  } else {
    // Only a turn under way becomes Released. A curve not yet held stays Entered, so that the next
    // grip still counts as the first.
    if (IsFirstHoldInCurvePathState == CurveState::Turning) IsFirstHoldInCurvePathState = CurveState::Released;
    MoveBy(ForwardStep(step));
  }
  Lean(0, EffectGroundTurnLRSpeedTurn * step);
}

// The arc is fitted through wherever the player takes hold, the first time and after each release.
void MainCharacter::GripCurve() {
  const bool first = IsFirstHoldInCurvePathState == CurveState::Entered;
  if (!first && IsFirstHoldInCurvePathState != CurveState::Released) return;

  float progress = 0;
  float duration = 0;
  CurrentPathModelCurve->InitPoint(Owner(), first, progress, duration);
  // The first grip fixes the duration of the whole turn. A later one keeps it and starts the
  // rotation from the present heading instead.
  if (first) {
    TimeRotate = duration;
  } else {
    CurrentPathModelCurve->_baseAngle = Owner().Euler().y;
  }
  // With a TimeRotate of 2 and a progress of 0.25, the position clock starts at 0.5 and the body
  // has the remaining 1.5 seconds to turn from the base angle to the target.
  _currentTimeRotate = progress * TimeRotate;
  _currentTimeNeedRotateChar = TimeRotate - _currentTimeRotate;
  _currentTimeRotateChar = 0;
  IsFirstHoldInCurvePathState = CurveState::Turning;
}

void MainCharacter::FollowCurve() {
  const PathModelCurve& curve = *CurrentPathModelCurve;
  // A turn without duration counts as finished, which also avoids a division by zero.
  const float progress = TimeRotate > 0 ? _currentTimeRotate / TimeRotate : 1;
  if (progress >= TimeToAutoPass) IsFirstHoldInCurvePathState = CurveState::AutoPass;

  const Vec3 point = curve.GetCurrentPosition(progress);
  // The curve gives only x and z; the height stays with the physics.
  _rigidbody->MovePosition({point.x, _rigidbody->Position().y, point.z});

  // A grip at the very end leaves no time to rotate. Progress is then at least 1 and is used
  // directly, so the zero is never divided by.
  const float turned = progress < 1 ? _currentTimeRotateChar / _currentTimeNeedRotateChar : progress;
  if (!IsReplaying())
    _rigidbody->MoveRotation(FromEuler({0, LerpAngle(curve._baseAngle, curve._targetAngle, turned), 0}));
  if (turned >= 1) _controlType = CONTROL_TYPE_MOVE;
}

void MainCharacter::CheckLeftGround() {
  if (!IsGround() || _rigidbody->Velocity().y > kLeavingSpeed) return;
  // Ground found ahead keeps the runner grounded over a small gap. If it is not reached, the speed
  // test in the fixed update ends that.
  if (!Physics::Raycast(Owner().Position() + Owner().Forward(), -Owner().Up(), kGroundProbe)) FallOffEdge();
}

// Running off an edge is handled as a long jump that starts in its middle, with no take-off.
void MainCharacter::FallOffEdge() {
  SetCharacterState(CHARACTER_STATE_ON_AIR);
  BeginAirTime(TYPE_JUMP_LONG);
  PlayFromStart("JumpMid");
  _birdModel->SetCharState(BirdFollow::StateChar::_BeginJumpLong);
}

void MainCharacter::MainCharacterUpdate(float frameTime) {
  if (!_isInited) return;
  SyncQuestGroup();
  if (_varStartEffect.StartState != varStartEffect::kRunning) return;

  UpdateAirTime(frameTime);
  // UpdateAirTime can call OnDie, so IsDie is asked after it.
  if (!IsDie()) UpdateLiveRun(frameTime);
  if (_varHelperJump.state == varHelperJump::kWaiting) {
    _varHelperJump.timeDelay -= frameTime;
    if (_varHelperJump.timeDelay <= 0) _varHelperJump.state = varHelperJump::kJumped;
  }
  if (!HudController::Instance->IsPlayEffect() && !HudManager::_this->IsEffectDoing && !OnEventRoad()) {
    CheckHasQuestCompleteInstance();
    CheckHasAchivementCompleteInstance();
  }
  // The head start camera suspends both the stuck check and the playing time for achievements.
  if (!IsDie() && CameraControl::_this->GetCameraState() != CameraControl::cameraHeadStart) {
    UpdateStuckCheck(frameTime);
    _varAchivementCheck.secondsPlayed += frameTime;
  }
  if (IsInAir() && IsLongJump() && _rigidbody->Velocity().y < 0) _soundPlay->StartWindEffect();

  _soundPlay->UpdateSoundCharacterRun();
  TouchControl::_this->UpdateTouch();
  if (HasOpenRelicQuest()) {
    HudRelicUnlockProcess::Instance->_relicUnlockFill->SetFill(SaveGame::_this->GetPercentRelicQuest(_indexRelicQuest));
  }
  if (_isSlowMotion) _parSlow->SetRotation(CameraControl::_this->Owner().Rotation());
}

void MainCharacter::UpdateAirTime(float frameTime) {
  // Two clocks run here: one wraps to zero after each push, the other ends the whole state.
  if (_localCharacterState == CHARACTER_STATE_PUSH_JUMP) {
    _currentTimePushJump += frameTime;
    if (_currentTimePushJump >= TimeEachPushJump) _currentTimePushJump = 0;
    _currentTimeDelayPushJump += frameTime;
    if (_currentTimeDelayPushJump >= TimeCanPushJump) SetCharacterState(CHARACTER_STATE_ON_AIR);
  }
  if (!IsInAir()) return;
  // One clock serves two limits, first the change to fly mode and then the death by missing the
  // platform.
  _currentTimeDelayFlyModeBeforeDie += frameTime;
  if (_currentTimeDelayFlyModeBeforeDie >= TimeBeforeCameraChange) _characterStateMode = CHARACTER_STATE_FLY_MODE;
  if (_currentTimeDelayFlyModeBeforeDie >= _currentTimeOnAirBeforeDie) OnDie(MissThePlatform);
}

void MainCharacter::UpdateLiveRun(float frameTime) {
  HudController::Instance->_isPlayGame = SaveGame::Data().IsTutorialComplete();
  for (float* timer : FeatTimers()) *timer += frameTime;
  UpdateScoreTick(frameTime);
  UpdateScoreWindow(frameTime);
  _varQuestCheck._varQuestSurvice.timeSurvice += frameTime;

  // Nothing done on the event road counts towards a quest.
  if (OnEventRoad()) {
    // This runs last, so it also discards what the score tick has just added. The load must
    // precede the reset, which keeps the lasting counters as it finds them in memory.
    SynQuestCheckFromSave();
    ResetQuestVar();
    SynAchivementCheckFromSave();
  }
}

void MainCharacter::SetCheckCharacterStuck() { _varCheckCharacterStuck = {true, 0, Owner().Position()}; }

void MainCharacter::UpdateStuckCheck(float frameTime) {
  varCheckCharacterStuck& check = _varCheckCharacterStuck;
  if (!check.State) return;
  check.TimeCheck += frameTime;
  if (check.TimeCheck < kFirstStuckCheck) return;
  if (glm::distance(Owner().Position(), check.LastPosition) <= kStuckDistance) return OnDie(HitObstacleWhenRun);
  // Taking off half a second leaves about 0.5, so the next check is due half a second later. At a
  // speed of 20 a free runner covers about 10 units in that time, far more than the 0.5 that
  // counts as stuck.
  check.TimeCheck -= kStuckCheckInterval;
  check.LastPosition = Owner().Position();
}

}  // namespace vellora
