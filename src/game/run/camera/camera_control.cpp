// The camera on the menu and in a run.
#include "game/run/camera/camera_control.h"

#include <cmath>

#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/foundation/util/static_function.h"
#include "game/run/runner/main_character.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {
namespace {

// The menu's view lies four times as far out as the run's, and this much lower.
constexpr float kMenuDistance = 4;
constexpr float kMenuDrop = 11;
constexpr float kMenuAngle = -90;
// Added to the far plane because the menu's view stands further from the scene.
constexpr float kExtraFar = 100;

// The glide hurries once the runner has had this much of a lead, in units and in seconds.
constexpr float kLeadDistance = 10;
constexpr float kLeadTime = 1;
constexpr float kCatchUpGrowth = 0.45f;
constexpr float kZoomOutTime = 3;

constexpr float kCrashDamping = 1.5f;
constexpr float kPlungeFactor = 4;
constexpr float kShakeTime = 0.3f;
constexpr float kShakeStrength = 0.04f;

constexpr float kBlurAlpha = 0.8f;
constexpr float kBlurTime = 0.25f;

// The way from `from` to `to`, in the axes of `to`.
Vec3 Bearing(const Object& from, const Object& to) {
  return glm::inverse(to.Rotation()) * (to.Position() - from.Position());
}

float Degrees(float y, float x) { return std::atan2(y, x) * kRadiansToDegrees; }

}  // namespace

// Takes the point relative to the pivot, turns it, and puts it back, so its distance from the
// pivot stays the same.
Vec3 CameraControl::RotatePointAroundPoint(Vec3 point, Vec3 pivot, Vec3 euler) {
  return pivot + FromEuler(euler) * (point - pivot);
}

// The angle up or down from the z axis of `to`; the sideways part is ignored.
float CameraControl::GetAngleXOfTwoTransform(const Object& from, const Object& to) {
  const Vec3 v = Bearing(from, to);
  return Degrees(v.y, v.z);
}

float CameraControl::GetAngleOfTwoTransform(const Object& from, const Object& to) {
  const Vec3 v = Bearing(from, to);
  return Degrees(v.x, v.z);
}

// Measured from the y axis towards z and then negated, unlike the two above, which start from z.
float CameraControl::GetAngleYOfTwoTransfrom(const Object& from, const Object& to) {
  const Vec3 v = Bearing(from, to);
  return -Degrees(v.z, v.y);
}

void CameraControl::Bind(Binder& bind) {
  bind.Sibling(_camera);
  bind.Child("runner", _mainChar);
  bind.Child("lookAt", _lookatTarget);
  bind.Child("blur", blurImage);
  bind.Child("rock", RockMonkey);
  bind.OptionalChild("depthOfField", _dofEffect);
  bind.Children("hiddenInFlight", listTemporRemove);
  bind.Field("IsConfigTarget", IsConfigTarget);
  bind.Field("SpeedRotate", SpeedRotate);
  bind.Field("FlyModeAngle", FlyModeAngle);
  bind.Field("FlyModeDistance", FlyModeDistance);
  bind.Field("SpeedMoveDistance", SpeedMoveDistance);
  bind.Field("TimeMoveCamera", TimeMoveCamera);
  bind.Field("timeRockMonkey", timeRockMonkey);
  bind.Field("TimeStartEffectAutoRotate", TimeStartEffectAutoRotate);
  bind.Field("AngleOfRotate", AngleOfRotate);
  bind.Field("menuFieldOfView", _menuFieldOfView);
  bind.Field("time1", _time1);
  bind.Field("time2", _time2);
  bind.Field("endpost", _endpost);
}

void CameraControl::OnCreated() { _this = this; }

// Must run once, while the camera still has its run pose and lens. ReSpawn changes both, so a
// second call would take the menu's view for the run's and push the far plane out by another 100.
void CameraControl::Init() {
  _offset = Owner().Position() - _mainChar->Owner().Position();
  // With the camera 10 above and 10 behind an unrotated target, the bearing is (0, -10, 10), its
  // angle -45, and the base angle 45.
  _baseAngleX = -GetAngleXOfTwoTransform(Owner(), *_lookatTarget);
  _cameraBaseFar = _camera->farClip;
  _runFieldOfView = _camera->fieldOfView;
  ReSpawn();
  _isInited = true;
}

void CameraControl::ReSpawn() {
  // A shake left running would go on writing the rotation and crash state, and a zoom the field of
  // view, over the values set below.
  StopAllRoutines();
  Tween::KillAll(this);
  _camera->fieldOfView = _menuFieldOfView;
  _baseDistance = _currentDistance = _currentTime = 0;
  _currentAngleX = _baseAngleX;
  _vectorMove = Vec3(0);
  _effectDieState = Crash::None;
  _cameraState = cameraStateBegin;
  _cameraSubState = Step::Still;
  // Built from the stored distance, so repeated respawns do not add up.
  _camera->farClip = _cameraBaseFar + kExtraFar;

  // An offset of (0, 5, -6) becomes (0, 20, -24), and the drop leaves the camera 9 above the
  // runner.
  _startEffectBasePosition = _mainChar->Owner().Position() + kMenuDistance * _offset - kMenuDrop * kUp;
  _effectBeginAngleY = kMenuAngle;
  PlaceOnOrbit();
  // Despite their names, the first two hold world positions: the orbit's base point and the place
  // PlaceOnOrbit has just put the camera. The latter two are therefore read after that call.
  _varEffectDie.OffsetFromBeginRoad = _startEffectBasePosition;
  _varEffectDie.OffsetFromBeginRotate = Owner().Position();
  _varEffectDie.EulTarget = Owner().Euler();
}

void CameraControl::BeginRotate() {
  _cameraState = cameraStateBegin;
  _cameraSubState = Step::Begin;
}

void CameraControl::StartFollow() {
  _cameraState = cameraStateFollow;
  _cameraSubState = Step::Begin;
  ZoomTo(_runFieldOfView, kZoomOutTime);
}

// ReSpawn sets the menu's lens and stops any zoom, so the run's field of view has to be put back
// after it, here at once and without a glide.
void CameraControl::SetRevive() {
  ReSpawn();
  _camera->fieldOfView = _runFieldOfView;
  SetCameraNormal();
}

void CameraControl::CameraLateUpdate() {
  if (!_isInited) return;
  switch (_cameraState) {
    case cameraStateBegin:
      return UpdateOrbit();
    case cameraStateFollow:
      return UpdateGlide();
    case cameraStateNormal:
      // While any crash step is active the follow view is not run, as it would overwrite the
      // crash's movement and shake.
      return _effectDieState == Crash::None ? UpdateFollowView() : UpdateCrash();
    case cameraStateDie:
      return UpdateStateDie();
    case cameraStateIntro:
      return;
    case cameraEndSpecial:
      return UpdateCameraEndLevel();
    case cameraHeadStart:
      return UpdateCameraHeadStart();
  }
}

void CameraControl::UpdateOrbit() {
  // Until BeginRotate is called the camera keeps the pose that ReSpawn gave it.
  if (_cameraSubState == Step::Still) return;
  if (_cameraSubState == Step::Begin) {
    _cameraSubState = Step::SweepOut;
    _currentTimeEffectBegin = 0;
  }
  const bool outwards = _cameraSubState == Step::SweepOut;
  // With AngleOfRotate at 30, the first sweep runs from -30 to 30 and the next from 30 to -30, in
  // turn without end.
  const float from = outwards ? -AngleOfRotate : AngleOfRotate;
  _effectBeginAngleY = StaticFunction::EaseInOutSine(from, -from, _currentTimeEffectBegin / TimeStartEffectAutoRotate);
  _currentTimeEffectBegin += Time::Delta();
  if (_currentTimeEffectBegin >= TimeStartEffectAutoRotate) {
    _cameraSubState = outwards ? Step::SweepBack : Step::SweepOut;
    _currentTimeEffectBegin = 0;
  }
  PlaceOnOrbit();
}

void CameraControl::PlaceOnOrbit() {
  Owner().SetPosition(
      RotatePointAroundPoint(_startEffectBasePosition, _mainChar->Owner().Position(), {0, _effectBeginAngleY, 0}));
  LookAtTarget();
}

void CameraControl::ZoomTo(float fieldOfView, float seconds) {
  const auto zoom = [this](float degrees) { _camera->fieldOfView = degrees; };
  // Tied to this object so that ReSpawn can stop it, and begun from the current field of view, so
  // it does not jump.
  Tween::Value(this, _camera->fieldOfView, fieldOfView, seconds, zoom).Ease(Ease::InOutSine);
}

void CameraControl::LookAtTarget() { Owner().LookAt(_lookatTarget->Position()); }

// The camera lets the runner get away, and then chases it ever faster until it sits behind it.
void CameraControl::UpdateGlide() {
  const Vec3 runner = _mainChar->Owner().Position();
  const Vec3 goal = runner + _offset;
  const float dt = Time::Delta();
  if (_cameraSubState == Step::Begin) {
    _currentTimeEffectBegin = 0;
    _portalStart = runner;
    _cameraSubState = Step::Gather;
  } else if (_cameraSubState == Step::Gather) {
    // The elapsed time serves as the speed: half a second in, the camera moves at 0.5 units a
    // second, so it starts gently and falls behind.
    Owner().SetPosition(MoveTowards(Owner().Position(), goal, _currentTimeEffectBegin * dt));
    LookAtTarget();
    _currentTimeEffectBegin += dt;
    if (glm::distance(runner, _portalStart) > kLeadDistance && _currentTimeEffectBegin >= kLeadTime) {
      // The gap becomes the speed, enough to close it in about a second if the runner stood still.
      // The growth below makes up for a runner who moves: from 12 units a second it reaches about
      // 18.8 after one second.
      SpeedGoTo = glm::distance(Owner().Position(), goal);
      _cameraSubState = Step::CatchUp;
    }
  } else if (_cameraSubState == Step::CatchUp) {
    // Judged before the move, which covers the whole remaining gap when this holds.
    const bool arrives = glm::distance(Owner().Position(), goal) <= SpeedGoTo * dt;
    Owner().SetPosition(MoveTowards(Owner().Position(), goal, SpeedGoTo * dt));
    LookAtTarget();
    SpeedGoTo *= 1 + kCatchUpGrowth * dt;
    if (arrives) _cameraSubState = Step::Arrived;
  } else {
    UpdateFollowView();
    SetCameraNormal();
  }
}

void CameraControl::UpdateFollowView() {
  // Measures the base angle anew from the camera's present pose, so changes to the target take
  // effect during play.
  if (IsConfigTarget) _baseAngleX = -GetAngleXOfTwoTransform(Owner(), *_lookatTarget);
  const bool flying = _mainChar->IsFlyMode();
  _currentAngleX = LerpAngle(_currentAngleX, flying ? FlyModeAngle : _baseAngleX, SpeedRotate * Time::Delta());
  UpdatePullBack(flying ? FlyModeDistance : 0);

  const float yaw = _mainChar->Owner().Euler().y;
  const Vec3 pivot = _lookatTarget->Position();
  const Vec3 orbit =
      RotatePointAroundPoint(_mainChar->Owner().Position() + _offset, pivot, {_currentAngleX - _baseAngleX, yaw, 0});
  // Pushes the camera straight away from the target, so the pull-back does not alter the direction
  // of view.
  Owner().SetPosition(orbit + Normalised(orbit - pivot) * _currentDistance);
  Owner().SetEuler({_currentAngleX, yaw, 0});
}

// Growing closes a share of the gap each frame, and also records the distance and restarts the
// clock. The way back can thus ease from wherever the pull-back had got to, even if the flight was
// short.
void CameraControl::UpdatePullBack(float goal) {
  if (goal > _currentDistance) {
    _currentTime = 0;
    _baseDistance = _currentDistance = Lerp(_currentDistance, goal, SpeedMoveDistance * Time::Delta());
  } else {
    _currentDistance = StaticFunction::EaseOutQuint(_baseDistance, goal, _currentTime / TimeMoveCamera);
    _currentTime += Time::Delta();
  }
}

void CameraControl::SetCameraStateDie() {
  // This ending is not a crash, so the crash state is left alone.
  if (_mainChar->LastTypeDie == MainCharacter::EndSpecialEvent) return;
  _effectDieState = _mainChar->LastTypeDie == MainCharacter::MissThePlatform ? Crash::Missed : Crash::Hit;
}

// Hit and Missed last a single update: they set up the motion and pass on to Drift and Plunge,
// which repeat. Hold does nothing here and waits for the shake to change the state.
void CameraControl::UpdateCrash() {
  switch (_effectDieState) {
    case Crash::Hit:
      _effectDieState = Crash::Drift;
      return Bump(std::nullopt);
    case Crash::Drift:
      return Drift();
    case Crash::Missed:
      _effectDieState = Crash::Plunge;
      // A runner at 10 units a second sends the camera off at 40 along its own view. With frames
      // of 0.02 seconds each later one keeps 97 percent, so the next speed is 38.8.
      _effectDieBeginSpeed = _mainChar->_currentSpeedMove * kPlungeFactor;
      break;
    case Crash::Plunge:
      // A frame longer than two thirds of a second would make the factor negative; the floor of
      // zero keeps the camera from flying backwards.
      _effectDieBeginSpeed = std::max(0.0f, _effectDieBeginSpeed * (1 - kCrashDamping * Time::Delta()));
      break;
    case Crash::None:
    case Crash::Hold:
      return;
  }
  MoveBy(Owner().Forward() * _effectDieBeginSpeed * Time::Delta());
}

// A bump the runner survives: Hold keeps the follow view off during the shake, and None brings it
// back afterwards.
void CameraControl::SetHitObstacle() {
  _effectDieState = Crash::Hold;
  Bump(Crash::None);
}

// Takes the runner's speed and heading, makes the first drift step in this same frame, and starts
// the shake. An empty `afterwards` leaves the crash state as the shake finds it at its end, so a
// fatal hit stays in Drift.
void CameraControl::Bump(std::optional<Crash> afterwards) {
  _vectorMove = _mainChar->Owner().Forward() * _mainChar->_currentSpeedMove;
  Drift();
  Start(Shake(kShakeTime, kShakeStrength, afterwards));
}

void CameraControl::Drift() {
  MoveBy(_vectorMove * Time::Delta());
  _vectorMove *= 1 - kCrashDamping * Time::Delta();
}

void CameraControl::MoveBy(Vec3 shift) { Owner().SetPosition(Owner().Position() + shift); }

Routine CameraControl::Shake(float duration, float strength, std::optional<Crash> afterwards) {
  const Quat steady = Owner().Rotation();
  RandomStream noise;
  for (; duration > 0; duration -= Time::Delta()) {
    Quat shaken = steady;
    // The noise is added to the steady rotation each time, so it does not build up over frames. It
    // spoils the unit length, hence the normalising below.
    for (int i = 0; i < Quat::length(); ++i) shaken[i] += noise.Range(-strength, strength);
    Owner().SetRotation(glm::normalize(shaken));
    co_await NextFrame();
  }
  _effectDieState = afterwards.value_or(_effectDieState);
}

void CameraControl::SmoothLook(Vec3 point, float degreesPerSecond) {
  constexpr float kSameRotation = 0.999999f;
  const Quat wanted = LookRotation(point - Owner().Position());
  // The dot product of two unit quaternions is the cosine of half the angle between them. The sign
  // is dropped because q and -q are the same rotation.
  const float likeness = std::abs(glm::dot(Owner().Rotation(), wanted));
  // Snaps when less than about 0.16 degrees remain, which also keeps the division below away from
  // zero.
  if (likeness > kSameRotation) return Owner().SetRotation(wanted);
  const float apart = 2 * std::acos(likeness) * kRadiansToDegrees;
  // At 90 degrees apart, 180 degrees a second and a 0.02 second frame, the step is 3.6 degrees, a
  // share of 0.04.
  Owner().SetRotation(Slerp(Owner().Rotation(), wanted, degreesPerSecond * Time::Delta() / apart));
}

bool CameraControl::IsValidForPauseHud() const {
  if (_cameraState == cameraStateDie || _cameraState == cameraEndSpecial) return false;
  const HudController& hud = *HudController::Instance;
  // After a game over, pausing is allowed only while a dialog is the latest screen.
  return !hud.isGameOver || hud.GetLastScreenStatus() == HudController::ScreenStatus::_DIALOG;
}

void CameraControl::EnableBlurCamera() {
  blurImage->SetActive(true);
  // A fade-out still under way would otherwise finish by switching the image off again.
  Tween::KillAll(blurImage);
  Tween::Fade(blurImage, kBlurAlpha, kBlurTime).OnComplete([this] { _isBlurCamera = true; });
}

void CameraControl::DisableBlurCamera() {
  Tween::KillAll(blurImage);
  // The image is switched off only at the end, so that the fade can be seen; _isBlurCamera
  // likewise changes when a fade is complete, not when it is asked for.
  Tween::Fade(blurImage, 0, kBlurTime).OnComplete([this] {
    blurImage->SetActive(false);
    _isBlurCamera = false;
  });
}

// No world uses depth of field any more.
void CameraControl::SetEffectDOF(bool /*enabled*/) {
  if (_dofEffect) _dofEffect->SetActive(false);
}

}  // namespace vellora
