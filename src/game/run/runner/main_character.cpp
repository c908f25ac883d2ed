// The runner's set-up, its reset before a run, and the start of a run.
#include "game/run/runner/main_character.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/animator.h"
#include "engine/render/light.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/character/anim_character_config.h"
#include "game/run/character/character_model.h"
#include "game/run/pet/bird_follow.h"
#include "game/run/pet/pet_model.h"
#include "game/run/pickups/magnets.h"
#include "game/run/pickups/shard_manager.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/run/road/segment_manager.h"
#include "game/run/scene/sun_follow.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/tutorial/auto_play_action.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/analytics/firebase_analytics.h"

namespace vellora {
namespace {

// From this speed on the player is taken to know how to jump.
constexpr float kSeasonedSpeed = 21;
// Longer ago than any feat keeps a relic paying.
constexpr float kLongAgo = 20;

}  // namespace

void MainCharacter::Bind(Binder& bind) {
  bind.Sibling(_rigidbody);
  bind.Child("MainLight", MainLight);
  bind.Child("pet", _birdModel);
  bind.Child("sounds", _soundPlay);
  bind.Child("magnet", _coinMagnet);
  bind.Child("magnetIcon", _iconCoinMagnet);
  bind.Child("slowMotion", _parSlow);
  bind.Child("dust", ParticalDust);
  bind.Child("sand", ParticalSand);
  bind.Child("snow", ParticalSand_ICE);
  bind.Child("blobShadow", mobileFastShadow);

  bind.Field("EffectBeginSpeedStart", EffectBeginSpeedStart);
  bind.Field("EffectBeginTimeToMaxSpeed", EffectBeginTimeToMaxSpeed);
  bind.Field("EffectGroundTurnLRMaxAngle", EffectGroundTurnLRMaxAngle);
  bind.Field("EffectGroundTurnLRSpeedTurn", EffectGroundTurnLRSpeedTurn);
  bind.Field("EffectAirTurnLRMaxAngle", EffectAirTurnLRMaxAngle);
  bind.Field("EffectAirTurnLRSpeedTurn", EffectAirTurnLRSpeedTurn);
  // Read as given; Init turns it into a direction of length 1.
  bind.Field("JumpPoint", JumpPoint);
  bind.Field("TimeCanPushJump", TimeCanPushJump);
  bind.Field("AccelerationSpeedOnAirForControlType3", AccelerationSpeedOnAirForControlType3);
  bind.Field("AccelerationSpeedOnAirShortJump", AccelerationSpeedOnAirShortJump);
  bind.Field("AccelerationSpeedOnAirMaxShortJump", AccelerationSpeedOnAirMaxShortJump);
  bind.Field("CurveDeltaSpeed", CurveDeltaSpeed);
  bind.Field("TimeToAutoPass", TimeToAutoPass);
  bind.Field("TimeBeforeCameraChange", TimeBeforeCameraChange);
  bind.Field("timeDelaySandC", timeDelaySandC);
  bind.Field("runInterpolation", runInterpolationMode);
  bind.Field("jumpInterpolation", jumpInterpolationMode);
  bind.Field("debugChar", _debugChar);
  bind.Field("debugSkin", _debugSkin);
}

void MainCharacter::OnCreated() {
  _this = this;
  // Physics forces leave a kinematic body alone, so the runner stays put until Init has built the
  // model and reset it.
  _rigidbody->kinematic = true;
}

// The order matters: Respawn returns the runner to _basePosition and works on the model, so both
// must be in place before it. The body is released to physics after that.
void MainCharacter::Init() {
  _defaultTimeScale = Time::Scale();
  _basePosition = Owner().Position();
  // (0, 3, 4) becomes (0, 0.6, 0.8). A vector of almost no length becomes zero, as normalising it
  // would divide by about zero.
  JumpPoint = glm::length(JumpPoint) > 1e-5f ? glm::normalize(JumpPoint) : Vec3(0);
  InitModel(SaveGame::_this->GetCharacterPlaying(), SaveGame::_this->GetSkinCharacterPlaying());
  ResetScore();
  Respawn();
  SunFollow::_this->Init(SaveGame::_this->GetCurrentWorldPlay());
  AutoPlayAction::_this->Init();
  _rigidbody->kinematic = false;
  _rigidbody->interpolates = true;
  _isInited = true;
}

// Brings the runner back to the menu state, without control and with the first segment's values.
// The score is not touched; Init and SetRestartNow clear it themselves.
void MainCharacter::Respawn() {
  save::DataSaveDetailNew& data = SaveGame::Data();
  ShardManager::instance->RefreshShardSpawnData();
  ShowSand(false);

  _varStartEffect.StartState = varStartEffect::kOnMenu;
  _isCanControl = false;
  // Must come before ConfigValueForSegment, which picks the segment by this level.
  _currentLevelSegment = 0;
  ResetTimedBoosts();
  ResetBoost();
  ConfigValueForSegment(true);
  ResetMotion();
  SetCharacterState(CHARACTER_STATE_RUN);
  CurrentRoad.reset();
  ResetRunTotals();
  // The Respawn made by Init counts too.
  ++_numRestarNow;

  SynQuestCheckFromSave();
  ResetQuestVar();
  SynAchivementCheckFromSave();
  hasQuestTimeCollecetTrophy = SaveGame::_this->HasQuest(enumTypeQuest::trophy_06);
  _soundPlay->Respawn();

  // An unfinished tutorial starts over from its first jump, and the saved state is set before
  // TutorialControl respawns.
  if (!data.IsTutorialComplete()) data.StateTutorial = save::StateTutorial::Jump1;
  TutorialControl::_this->Respawn();

  SetIde();
  AnimCharacterConfig::Instance->Init(SaveGame::_this->GetCharacterPlaying());
  // Forgetting the last clip lets SetPetRun play "begin" again in the next run.
  petAnim.clear();
  InitPet();
  EffectInstantGame::Instance->FakeIn(false);
}

// Puts the runner back at the start, upright and at rest, with nothing left of its last jump or fall.
void MainCharacter::ResetMotion() {
  RePosition();
  _rigidbody->Halt();
  _rigidbody->usesGravity = true;
  // Undoes the ragdoll before the animator is switched back on, so that the two do not both pose
  // the model.
  _currentCharacterModel->_ragdoll->Stiffen();
  ModelAnimator().SetEnabled(true);
  ModelAnimator().speed = 1;
  Lean(0, std::abs(_varEffectGroundTurnLR._currentY));

  _characterStateMode = CHARACTER_STATE_NORMAL_MODE;
  _controlType = CONTROL_TYPE_MOVE;
  IsFirstHoldInCurvePathState = CurveState::Outside;
  CurrentPath = nullptr;
  CurrentPathModelCurve = nullptr;
  _isMoveLeft = IsMoveRight = false;

  _currentTypeJump = TYPE_JUMP_SHORT;
  BeginAirTime(TYPE_JUMP_SHORT);
  _varTrickShot.statePerfectJump = false;
  _varHelperJump = {};
  _varCheckCharacterStuck = {};
}

void MainCharacter::ResetRunTotals() {
  _activeMultiScore = false;
  _scoreTickTime = 0;
  _currentCoin = _currentShard = _coinAddMidas = 0;
  _startCollect = _reviveTimes = 0;
  _isChestReward = false;
  HudController::Instance->_isActiveChest = 0;
  // The chest's segment comes from the design sheet's row for the saved chest day, so that day
  // must be a valid row.
  _segSpawnChest = Design()._FileVellora_ChestInGame._Sheetfeet_spawn[SaveGame::Data()._dayCollectChest].seg;
  // The timers hold the time since a feat, so zero would look like one that has just happened.
  for (float* timer : FeatTimers()) *timer = kLongAgo;
}

void MainCharacter::RePosition() {
  Owner().SetPosition(_basePosition);
  Owner().SetRotation(kNoRotation);
}

void MainCharacter::InitPet() {
  _birdModel->SetActive(true);
  _birdModel->Respawn();
}

void MainCharacter::SetStartRun() { onStartRun(); }

void MainCharacter::ResetScore() { _currentScore = _currentDistance = _distanceStored = 0; }

// Starts a run from the menu by way of the opening animation. Control stays off until
// SetEndCinematic leads to BeginRamp; meanwhile FollowStartAnimation moves the runner along with
// the clone.
void MainCharacter::StartGame() {
  const SaveGame& save = *SaveGame::_this;
  HudController::Instance->SetScreenStatus(HudController::ScreenStatus::_PLAYGAME);
  HudController::Instance->SetGameOver(false);
  CameraControl& camera = *CameraControl::_this;
  camera._currentChar = save.GetCharacterPlaying();
  camera._currentSkin = save.GetSkinCharacterPlaying();
  camera.StartFollow();

  CharacterModel& clone = *_currentCharacterModel->_cloneModel;
  _varStartEffect.StartState = varStartEffect::kAnimation;
  // Keeps the gap between runner and clone. With the runner at z 10 and the hip at 9.4 the offset
  // is 0.6, so a hip at 11 later puts the runner at 11.6.
  _varStartEffect.OffsetZ = Owner().Position().z - clone._hip->Position().z;
  ModelAnimator().SetFlag("HasStartGameNoZ", true);
  clone._animator->SetFlag("HasStartGame", true);
  SetCheckCharacterStuck();
  StartPaticalSandC();
  _indexRelicQuest = GetRelicCheckQuest(save.GetCharacterPlaying());

  const bool beginner = save.dataSaveDetail._typeCurrentUnlock == save::TypeDifficult::Normal;
  if (beginner && !OnEventRoad() && save.dataSaveDetail.IsTutorialComplete())
    Firebase_Analytics::Analytics_Normal_Run();
  StartPlayEvent();
  // With a head start under way the current speed is kept, and the segment's other values are
  // still loaded.
  ConfigValueForSegment(stateHeadStart == 0);
  TrophyManager::_this->SetValueRun();
}

void MainCharacter::StartPlayEvent() {
  _numBigCoin = 0;
  _pasNo = _pasHa = _pasIn = false;
}

void MainCharacter::SetEndCinematic() {
  // A late or repeated call is ignored, as it would slow a runner that is already at speed back to
  // the start of the ramp.
  if (_varStartEffect.StartState == varStartEffect::kAnimation) BeginRamp();
}

void MainCharacter::SetPetRun() {
  const Ref<PetModel> pet = _birdModel->_bird;
  if (!pet) return;
  // A flying pet is switched by a flag, the others by playing a clip. petAnim keeps that clip from
  // being restarted on repeated calls.
  if (_birdModel->Flies()) {
    pet->_anim->SetFlag("beginrun", true);
  } else if (petAnim != "begin") {
    petAnim = "begin";
    pet->_anim->Play(petAnim);
  }
}

// Starts a run without the opening animation: it goes straight to the ramp, which gives control at
// once. It relies on an earlier Respawn for the rest of the reset.
void MainCharacter::SetRestartNow() {
  HudController::Instance->SetScreenStatus(HudController::ScreenStatus::_PLAYGAME);
  onStartRun();
  ResetScore();
  // The road was rebuilt after Respawn, perhaps for a difficulty that the last run unlocked.
  ConfigValueForSegment(stateHeadStart == 0);
  _indexRelicQuest = GetRelicCheckQuest(SaveGame::_this->GetCharacterPlaying());
  ModelAnimator().Restart("Run");
  SetPetRun();
  SetCheckCharacterStuck();
  BeginRamp();
  CameraControl::_this->SetCameraNormal();
  HudController::Instance->SetGameOver(false);
}

// Both ways of starting a run meet here. The clone has done its part and is hidden.
void MainCharacter::BeginRamp() {
  _varStartEffect.StartState = varStartEffect::kRamp;
  _varStartEffect.TimeDelta = 0;
  _currentCharacterModel->_cloneModel->SetActive(false);
  _isCanControl = true;
}

void MainCharacter::UpdateStartEffect(float step) {
  if (_varStartEffect.StartState != varStartEffect::kRamp) return;
  // Measured before the time advances, so the first step moves at exactly EffectBeginSpeedStart of
  // full speed. EffectBeginTimeToMaxSpeed must be above zero, because that first step divides zero
  // by it.
  const float progress = _varStartEffect.TimeDelta / EffectBeginTimeToMaxSpeed;
  // With a starting share of 0.4 and a ramp of 2 seconds, progress after half a second is 0.25 and
  // the step is 0.55 of a full one.
  _rigidbody->MovePosition(_rigidbody->Position() + ForwardStep(step) * Lerp(EffectBeginSpeedStart, 1.0f, progress));
  _varStartEffect.TimeDelta += step;
  if (progress >= 1) _varStartEffect.StartState = varStartEffect::kRunning;
}

// Once a frame rather than once a step, because that is how often the clone is posed.
void MainCharacter::FollowStartAnimation() {
  if (_varStartEffect.StartState != varStartEffect::kAnimation) return;
  const Vec3 position = Owner().Position();
  // Just z is taken from the clone; x and y stay the runner's own.
  Owner().SetPosition(
      {position.x, position.y, _currentCharacterModel->_cloneModel->_hip->Position().z + _varStartEffect.OffsetZ});
}

void MainCharacter::OnAfterFrame() {
  // The runner moves first, so that the shadow is placed for this frame's position.
  FollowStartAnimation();
  PlaceBlobShadow();
}

void MainCharacter::ConfigValueForSegment(bool update) {
  SegmentManager& road = *SegmentManager::_this;
  save::DataSaveDetailNew& data = SaveGame::Data();
  // After the tutorial the segment is chosen by the runner's own level, and until then it is the
  // one the road is on.
  SetConfigValueForSegment(
      data.IsTutorialComplete() ? road.GetSegment(_currentLevelSegment) : road.GetCurrentSegmentConfig(), update);
  // This tests the speed in force, which may not be the segment's when `update` is false. The mark
  // is saved data and is not cleared here.
  if (_currentSpeedMove >= kSeasonedSpeed) data.passHintJump = true;
}

void MainCharacter::SetConfigValueForSegment(const SegConfig& config, bool update) {
  _currentAcceletaionSpeed = config.AccelerationSpeed;
  _currentAccelerationSpeedOnAir = config.AccelerationSpeedOnAir;
  // The lines above have just loaded unslowed steering values, so a slow motion in progress has to
  // be applied to them again.
  if (_isSlowMotion) SlowSteering();
  _currentAcceletaionSpeedMoveOnAir = config.AccelerationSpeedMoveOnAir;
  _currentAccelerationSpeedOnAirMax = config.AccelerationSpeedOnAirMax;
  // The other values are replaced on every call, while the speed changes just on request, which
  // lets a head start keep its own.
  if (update) _currentSpeedMove = config.SpeedMove;
  _currentMultiplyOnAirSpeed = config.MultiplyOnAirSpeed;
  _currentMultiplyOnAirShortJumpSpeed = config.MultiplyOnAirShortJumpSpeed;
  _currentJumpForce = config.JumpForce;
  _currentJumpForceShortJump = config.JumpForceShortJump;
  _currentJumpPushForce = config.JumpPushForce;
  _currentForceGravity_ = config.ForceGravity;
  _currentForceGravityShortJump = config.ForceGravityShortJump;
  _currentForceSpeedWhenToGround = config.ForceSpeedWhenToGround;
  _currentTimeOnAirBeforeDie = config.TimeOnAirBeforeDie;
}

void MainCharacter::SetCharacterState(enumCharacterState state) {
  // Setting the same state again leaves the body's interpolation as it is.
  if (state == _localCharacterState) return;
  _localCharacterState = state;
  _rigidbody->interpolates = state == CHARACTER_STATE_RUN ? runInterpolationMode : jumpInterpolationMode;
}

// Only one steering scheme is left.
void MainCharacter::OnSwitchControlType(enumCharacterTypeControl) { _typeControl = ControlType3; }

void MainCharacter::SetFrozen(bool frozen) {
  // An ease still running would go on writing the time scale over the value set here. Thawing goes
  // to 1, whatever the scale was before the freeze.
  _timeScaleEase.Kill();
  Time::SetScale(frozen ? 0 : 1);
  ModelAnimator().speed = frozen ? 0 : 1;
}

bool MainCharacter::IsCharacterRunning() const {
  // The comparison depends on the order of the start stages: kRamp and the later ones count. The
  // floating character does not count as running even on the ground.
  return _varStartEffect.StartState >= varStartEffect::kRamp && IsGround() && !Floats();
}

bool MainCharacter::Floats() { return SaveGame::_this->GetCharacterPlaying() == kFloatingCharacter; }

bool MainCharacter::OnEventRoad() { return SegmentManager::_this->_isSpecialEvent; }

bool MainCharacter::InTutorial() { return TutorialControl::_this->IsTutorial; }

bool MainCharacter::IsReplaying() { return AutoPlayAction::_this->IsPlayingRecord(); }

}  // namespace vellora
