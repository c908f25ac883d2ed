// The camera's scripted flights, and the rock on the menu's stage.
//
// The flight back to the menu hides a cut. High above the road, looking straight down at nothing, the camera has a copy
// of the stage built behind it and lands on that. From there the real stage looks exactly the same.
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/model.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/character/character_model.h"
#include "game/run/character/effect_teleport.h"
#include "game/run/road/road_model.h"
#include "game/run/road/segment_manager.h"
#include "game/run/road/texture_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/cloud_config.h"
#include "game/run/scene/sun_follow.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/sound/sound_back_ground_manager.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/loading/loading_mini.h"

namespace vellora {
namespace {

// Starting speeds in units per second; the growth passed to Fly changes them from there.
constexpr float kRiseSpeed = 10;
constexpr float kBackOffSpeed = 5;
constexpr float kPullAwaySpeed = 10;
constexpr float kLookDown = 90;
constexpr float kLookDownTime = 0.5f;

// Where the copy of the stage is built, and how the camera swings back to it.
constexpr float kStageBehind = 100;
// The stage lies this far below the camera's height at the moment the copy is built.
constexpr float kStageBelow = 4.5f;
// Slightly less than kStageBehind: the swing covers 95 of the 100 units, and Settle covers what is
// left.
constexpr float kSwingDistance = 95;
constexpr float kSwingPitch = 20.78693f;
constexpr float kSwingPitchTime = 0.25f;
constexpr float kSwingTime = 1;
constexpr float kSettleTime = 1.5f;

// MoveRock uses these two as positions as they stand, while ShowRockUnderRunner turns kRockUp from
// the runner's axes into world space. The two uses agree when the runner stands unrotated at the
// origin.
const Vec3 kRockUp{0, 1.26f, -0.37f};
const Vec3 kRockDown{0, -2.5f, -0.37f};

}  // namespace

// Overwrites the state and step, so a caller that wants them back must save them first, as
// SetStartHead does.
void CameraControl::BeginFlight(enumCameraState state, Step step, float speed) {
  _cameraState = state;
  _cameraSubState = step;
  _varEffectDie.speedMove = speed;
  _varEffectDie.currentTime = 0;
  _varEffectDie.MainCharDieForward = _mainChar->Owner().Forward();
  _varEffectDie.MainCharDieRight = _mainChar->Owner().Right();
}

// One frame along `direction`, the speed growing by `growth` times itself a second. True once `duration` is over.
bool CameraControl::Fly(Vec3 direction, float growth, float duration) {
  // Growth compounds: with speed 5 and growth 3, 1.5 seconds at 60 frames a second multiply the
  // speed by 1.05 about 90 times, to roughly 400. A negative growth slows the camera instead.
  MoveBy(direction * _varEffectDie.speedMove * Time::Delta());
  _varEffectDie.speedMove *= 1 + growth * Time::Delta();
  _varEffectDie.currentTime += Time::Delta();
  if (_varEffectDie.currentTime < duration) return false;
  // The overshoot counts towards the next step: ending a 1.5 second step at 1.51 starts the next
  // one at 0.01.
  _varEffectDie.currentTime -= duration;
  return true;
}

// The starting rotation is captured at the call, so the turn begins from wherever the camera looks
// now, with no jump.
void CameraControl::TurnTo(Quat rotation, float seconds, Ease ease, std::function<void()> done) {
  const auto turn = [this, from = Owner().Rotation(), rotation](float t) {
    Owner().SetRotation(Slerp(from, rotation, t));
  };
  Tween::Value(this, 0, 1, seconds, turn).Ease(ease).OnComplete(std::move(done));
}

// Builds an absolute target from the runner's stored direction, not from the camera's present
// pitch, so repeated calls don't add up. 90 looks straight down.
void CameraControl::PitchTo(float pitch, float seconds) {
  TurnTo(LookRotation(_varEffectDie.MainCharDieForward) * FromEuler({pitch, 0, 0}), seconds, Ease::Linear);
}

void CameraControl::PrepareReturn(Step step, float speed) {
  BeginFlight(cameraStateDie, step, speed);
  _isDone = false;
  CharacterSoundPlay::_this->StartWindEffect();
  // In the tutorial the listed objects stay visible. Anything that must happen in both cases
  // belongs above this early return.
  if (TutorialControl::_this->IsTutorial) return;
  for (const Ref<Object>& object : listTemporRemove) object->SetActive(false);
}

// Chooses the opening of the flight by the kind of death: straight up after a long jump or a
// missed platform, backwards first after an obstacle met in a run or short jump. A kind not listed
// here starts no flight.
void CameraControl::StartEffectDie() {
  switch (_mainChar->LastTypeDie) {
    case MainCharacter::HitObstacleWhenLongJump:
    case MainCharacter::MissThePlatform:
      PrepareReturn(Step::Rise, kRiseSpeed);
      return PitchTo(kLookDown, kLookDownTime);
    case MainCharacter::HitObstacleWhenShortJump:
    case MainCharacter::HitObstacleWhenRun:
      PrepareReturn(Step::BackOff, kBackOffSpeed);
      // The camera backs off from the spot, so the model is hidden until PlaceBeginTile shows it
      // again on the copied stage.
      return _mainChar->_currentCharacterModel->SetVisible(false);
    case MainCharacter::EndSpecialEvent:
      // Keeps the speed left over from the end-of-level pull-away. The argument is read before
      // BeginFlight stores it again.
      return PrepareReturn(Step::RiseAfterBackOff, _varEffectDie.speedMove);
  }
}

// Takes the same path as an obstacle hit in a run, but leaves the runner's model visible.
void CameraControl::EndIntroMode() { PrepareReturn(Step::BackOff, kBackOffSpeed); }

// Advances the return by one frame. Rise, or BackOff followed by RiseAfterBackOff, ends in
// PlaceBeginTile; then come SwingOut, Settle and Landed, with Waiting in between while tweens run.
void CameraControl::UpdateStateDie() {
  switch (_cameraSubState) {
    case Step::Rise:
      if (Fly(kUp, 5, 1.5f)) PlaceBeginTile();
      break;
    case Step::BackOff:
      if (!Fly(-_varEffectDie.MainCharDieForward, 3, 1.5f)) break;
      // The speed isn't reset, so the climb starts as fast as the retreat ended, while the camera
      // tips down to look at the road.
      _cameraSubState = Step::RiseAfterBackOff;
      PitchTo(kLookDown, kLookDownTime);
      break;
    case Step::RiseAfterBackOff:
      if (Fly(kUp, 3, 1)) PlaceBeginTile();
      break;
    case Step::SwingOut:
      return SwingOut();
    case Step::Settle:
      return Settle();
    // Dropping the copy and returning to the orbit happen in one frame, which keeps the cut out of
    // sight. _isDone is raised last, once the orbit is set up again.
    case Step::Landed:
      _varEffectDie.roadPointer->ResetToDefault();
      _varEffectDie.roadPointer->Owner().Destroy();
      ReturnToOrbit();
      _isDone = true;
      break;
    default:
      break;
  }
}

void CameraControl::PlaceBeginTile() {
  varEffectDie& flight = _varEffectDie;
  const Vec3 forward = flight.MainCharDieForward;
  const Vec3 view = flight.OffsetFromBeginRotate;
  // With an OffsetFromBeginRoad.z of 0 the stage lies 100 units behind the camera and 4.5 below
  // it. After the swing of 95 the camera is 5 units ahead of the stage, still 4.5 above.
  const Vec3 stage = Owner().Position() + forward * (flight.OffsetFromBeginRoad.z - kStageBehind) - kUp * kStageBelow;
  const float yaw = _mainChar->Owner().Euler().y;
  flight.targetEnd = stage + flight.MainCharDieRight * view.x + kUp * view.y + forward * view.z;
  // Rounding to a whole degree removes float drift: a yaw of 90.0002 gives exactly 0.
  flight.EulTarget.y = std::nearbyint(yaw - 90);

  RoadModel& tile = RoadModel::Spawn(*TextureManager::Instance->RoadBegin());
  tile.Owner().SetPosition(stage);
  tile.Init(false, 0, 0, 0, 0, {0, yaw, 0});
  tile.DressNow();
  flight.roadPointer = tile;

  // Undoes the hiding in StartEffectDie; it changes nothing after the deaths that left the model
  // visible.
  _mainChar->_currentCharacterModel->SetVisible(true);
  _mainChar->Respawn();
  // Position and yaw are written after Respawn so that these values are the ones that stand. The
  // rock comes after both, because it is placed from the runner's transform.
  _mainChar->Owner().SetPosition(stage);
  _mainChar->Owner().SetEuler({0, yaw, 0});
  ShowRockUnderRunner();
  _cameraSubState = Step::SwingOut;
}

void CameraControl::SwingOut() {
  for (const Ref<Object>& object : listTemporRemove) object->SetActive(true);
  SunFollow::_this->Respawn();
  SunFollow::_this->IsFollow = true;
  CloudConfig::Instance->SetFollow(true);

  // Leaving SwingOut at once makes this run a single time; otherwise each frame would start
  // another pair of tweens.
  _cameraSubState = Step::Waiting;
  PitchTo(kSwingPitch, kSwingPitchTime);
  // The pitch takes a quarter of a second and the move a whole one, so the view has levelled out
  // long before the camera arrives.
  Tween::Move(this, Owner().Position() - _varEffectDie.MainCharDieForward * kSwingDistance, kSwingTime)
      .Ease(Ease::Linear)
      .OnComplete([this] {
        _cameraSubState = Step::Settle;
        CharacterSoundPlay::_this->EndWindEffect();
        SoundBackGroundManager::_this->SetBackgroundMusicMainMenu();
      });
}

void CameraControl::Settle() {
  _cameraSubState = Step::Waiting;
  // The menu's lens has to be reached before landing, or the picture would jump at the cut.
  ZoomTo(_menuFieldOfView, kSettleTime);
  Tween::Move(this, _varEffectDie.targetEnd, kSettleTime).Ease(Ease::OutSine);
  // Move and turn share their length and easing, so they finish together, and the turn's callback
  // can stand for both.
  TurnTo(FromEuler(_varEffectDie.EulTarget), kSettleTime, Ease::OutSine, [this] {
    _cameraSubState = Step::Landed;
    HudManager::_this->ResetAll(true, false, false);
  });
}

void CameraControl::StartEffectDieEvent() {
  HudManager::_this->ResetAll(true, false, false);
  ReturnToOrbit();
}

// Shared by the landing and the direct cut. The runner is repositioned before the rock is shown,
// since the rock takes its place from him.
void CameraControl::ReturnToOrbit() {
  _mainChar->RePosition();
  CloudConfig::Instance->SetUpdate();
  ReSpawn();
  BeginRotate();
  ShowRockUnderRunner();

  const HudController& hud = *HudController::Instance;
  // EffectTeleport clears _characterPlayNow when its swap ends, so a later return doesn't repeat
  // the effect.
  if (hud._characterPlayNow && hud.GetLastScreenStatus() == HudController::ScreenStatus::_PLAYGAME) {
    EffectTeleport::_this->StartEffect(SaveGame::_this->GetCharacterPlaying());
  }
}

void CameraControl::SetEndLevel() {
  BeginFlight(cameraEndSpecial, Step::PullAway, kPullAwaySpeed);
  EffectInstantGame::Instance->SetEndEvent();
}

void CameraControl::UpdateCameraEndLevel() {
  // The step is tested first, so Fly isn't called and the camera stays still once the two seconds
  // are over. With growth -1 the speed falls from 10 to about 1.3, which covers some 8.7 units.
  if (_cameraSubState != Step::PullAway || !Fly(-_varEffectDie.MainCharDieForward, -1, 2)) return;
  _cameraSubState = Step::Waiting;
  _mainChar->_currentSpeedMove = 0;
  _mainChar->OnDie(MainCharacter::EndSpecialEvent);
}

void CameraControl::SetStartHead() {
  oldenumCameraState = _cameraState;
  old_cameraSubState = _cameraSubState;
  // The runner's speed becomes the camera's and his own drops to 0, so he stays behind while the
  // camera rushes on.
  BeginFlight(cameraHeadStart, Step::Rush, std::exchange(_mainChar->_currentSpeedMove, 0));
}

void CameraControl::UpdateCameraHeadStart() {
  constexpr int kHeadStartLevels = 5;
  const bool rushing = _cameraSubState == Step::Rush;
  if (!Fly(_varEffectDie.MainCharDieForward, 1, rushing ? _time1 : _time2)) return;
  if (rushing) {
    _cameraSubState = Step::Flash;
    // Drops the overshoot that Fly carried over, so the second stretch lasts the full _time2.
    _varEffectDie.currentTime = 0;
    _mainChar->SetCheckCharacterStuck();
    return LoadingMini::Instance->SetWhiteEffect();
  }
  _cameraState = oldenumCameraState;
  _cameraSubState = old_cameraSubState;
  _mainChar->SetScoreHeadStart(Random::Range(0, kHeadStartLevels));
  _mainChar->ConfigValueForSegment(true);
  const Vec3 position = _mainChar->Owner().Position();
  // Moves the runner along z alone; x and y stay as they are.
  _mainChar->Owner().SetPosition({position.x, position.y, _endpost});
}

void CameraControl::SetActiceRockMonkey() {
  const TextureManager& textures = *TextureManager::Instance;
  // During a special event the rock uses the decor material, even when the saved world is
  // Dori_Map.
  const bool inDori =
      !SegmentManager::_this->_isSpecialEvent && SaveGame::_this->GetCurrentWorldPlay() == TextureManager::Dori_Map;
  RockMonkey->SetActive(true);
  for (Model* model : RockMonkey->GetAllInChildren<Model>()) {
    model->material = inDori ? textures.GetMaterialMountain() : textures.GetMaterialDecor();
  }
}

void CameraControl::InitRockMonkey() {
  SetActiceRockMonkey();
  MoveRock(kRockDown, kRockUp);
}

void CameraControl::CloseRockMonkey() {
  // The rock is switched off after it has sunk, so the movement can be seen.
  MoveRock(kRockUp, kRockDown).OnComplete([this] { RockMonkey->SetActive(false); });
}

Tween CameraControl::MoveRock(Vec3 from, Vec3 to) {
  // Earlier tweens go first, or two of them would pull the rock to different places. An
  // interrupted move then restarts from `from`, not from where the rock was.
  Tween::KillAll(RockMonkey);
  RockMonkey->SetPosition(from);
  return Tween::Move(RockMonkey, to, timeRockMonkey);
}

void CameraControl::ShowRockUnderRunner() {
  // Returns without hiding anything, so a rock that is already showing stays.
  if (!_mainChar->StandsOnRock(_currentChar, _currentSkin)) return;
  SetActiceRockMonkey();
  RockMonkey->SetPosition(_mainChar->Owner().ToWorld(kRockUp));
  RockMonkey->SetRotation(_mainChar->Owner().Rotation());
}

}  // namespace vellora
