// Drives the one camera: the menu's orbit, the glide into a run, the follow view, the crash
// effects and the flight back to the menu. The main loop calls CameraLateUpdate.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace vellora {

class Camera;
class MainCharacter;
class RoadModel;
namespace ui {
class Image;
}

class CameraControl : public Component {
 public:
  enum class enumCameraState {
    cameraStateBegin,
    cameraStateFollow,
    cameraStateNormal,
    cameraStateDie,
    cameraStateIntro,
    cameraEndSpecial,
    cameraHeadStart,
  };
  using enum enumCameraState;

  // For the menu's swipes.
  enum class TouchState { TOUCH_NONE, TOUCH_DOWN, TOUCH_DRAG, TOUCH_UP };
  enum class DirectionScroll { SCROLL_NONE, SCROLL_LEFT, SCROLL_RIGHT };

  // Set outside the class body; EffectTeleport reaches the camera and its rock through it.
  static inline Ref<CameraControl> _this;

  Ref<Camera> _camera;
  Ref<Object> RockMonkey;  // the rock that one character waits on
  enumCameraState _cameraState = cameraStateBegin;
  bool _isDone = false;  // the flight back to the menu has landed
  bool _isBlurCamera = false;
  int _currentChar = 0;
  int _currentSkin = 0;

  void Init();
  void ReSpawn();
  void BeginRotate();
  void CameraLateUpdate();
  void StartFollow();
  // Changes the state alone, so the step within it stays as it was.
  void SetCameraNormal() { _cameraState = cameraStateNormal; }
  void SetCameraStateDie();
  void SetHitObstacle();
  void SetRevive();
  void SmoothLook(Vec3 point, float degreesPerSecond);
  bool IsValidForPauseHud() const;
  enumCameraState GetCameraState() const { return _cameraState; }

  void StartEffectDie();
  // Cuts straight back to the orbit without a flight, and so leaves _isDone untouched.
  void StartEffectDieEvent();
  void EndIntroMode();
  void SetEndLevel();
  void SetStartHead();

  void EnableBlurCamera();
  void DisableBlurCamera();
  void SetEffectDOF(bool enabled);
  void SetActiceRockMonkey();
  void InitRockMonkey();
  void CloseRockMonkey();

  static Vec3 RotatePointAroundPoint(Vec3 point, Vec3 pivot, Vec3 euler);
  static float GetAngleXOfTwoTransform(const Object& from, const Object& to);
  static float GetAngleOfTwoTransform(const Object& from, const Object& to);
  static float GetAngleYOfTwoTransfrom(const Object& from, const Object& to);

  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  // The step within the current state.
  enum class Step {
    Still,
    // Each step has meaning only together with the current state: an update function ignores steps
    // that belong to another state's sequence.
    Begin,
    SweepOut,
    SweepBack,
    Gather,
    CatchUp,
    Arrived,
    Rise,
    BackOff,
    RiseAfterBackOff,
    SwingOut,
    Settle,
    // Matches no case in UpdateStateDie and fails the guard in UpdateCameraEndLevel, so the flight
    // does no work per frame. During the return, a tween's completion callback sets the next step.
    Waiting,
    // Set when the final turn completes. The next UpdateStateDie then removes the copied stage and
    // returns to the orbit.
    Landed,
    PullAway,
    Rush,
    Flash,
  };
  enum class Crash { None, Hit, Drift, Missed, Plunge, Hold };

  // Working data shared by the return, end-of-level and head-start flights, so one flight runs at
  // a time. BeginFlight resets the speed, the clock and the two directions; the other members keep
  // their values from before.
  struct varEffectDie {
    // Units per second, changed by Fly on each frame and carried from one step into the next.
    float speedMove = 0;
    float currentTime = 0;
    Vec3 targetEnd{0};
    // Euler degrees. PlaceBeginTile writes y alone, so x and z keep the values they held before
    // the flight.
    Vec3 EulTarget{0};
    Vec3 OffsetFromBeginRoad{0};
    // The camera's place relative to the stage in the runner's axes: x to the right, y up, z
    // forward.
    Vec3 OffsetFromBeginRotate{0};
    // Both directions are copied when a flight begins, so turning the runner later doesn't bend
    // the path.
    Vec3 MainCharDieForward{0, 0, 1};
    Vec3 MainCharDieRight{1, 0, 0};
    // Valid from PlaceBeginTile until Step::Landed, which destroys the tile.
    Ref<RoadModel> roadPointer;
  };

  void UpdateOrbit();
  void PlaceOnOrbit();
  void UpdateGlide();
  void UpdateFollowView();
  void UpdatePullBack(float goal);
  void UpdateCrash();
  void Bump(std::optional<Crash> afterwards);
  void Drift();
  void MoveBy(Vec3 shift);
  Routine Shake(float duration, float strength, std::optional<Crash> afterwards);
  void LookAtTarget();
  void ZoomTo(float fieldOfView, float seconds);

  void BeginFlight(enumCameraState state, Step step, float speed);
  void PrepareReturn(Step step, float speed);
  // Call it once a frame at most, since each call moves the camera and advances the clock.
  bool Fly(Vec3 direction, float growth, float duration);
  void TurnTo(
      Quat rotation, float seconds, Ease ease, std::function<void()> done = [] {});
  // The pitch is measured from a level view along MainCharDieForward, so BeginFlight has to run
  // first.
  void PitchTo(float pitch, float seconds);
  void UpdateStateDie();
  void PlaceBeginTile();
  void SwingOut();
  void Settle();
  void ReturnToOrbit();
  void ShowRockUnderRunner();
  Tween MoveRock(Vec3 from, Vec3 to);
  void UpdateCameraEndLevel();
  void UpdateCameraHeadStart();

  Ref<MainCharacter> _mainChar;
  Ref<Object> _lookatTarget;
  Ref<ui::Image> blurImage;
  Ref<Object> _dofEffect;
  std::vector<Ref<Object>> listTemporRemove;  // hidden during the flight back to the menu
  bool IsConfigTarget = false;
  float SpeedRotate = 5;
  float FlyModeAngle = 70;
  float FlyModeDistance = 10;
  float SpeedMoveDistance = 1;
  float TimeMoveCamera = 2;
  float timeRockMonkey = 0.5f;
  float TimeStartEffectAutoRotate = 30;
  float AngleOfRotate = 90;
  float SpeedGoTo = 15;
  // The menu looks from afar, through a longer lens than the run's.
  float _menuFieldOfView = 60;
  float _runFieldOfView = 60;
  // _time1 is the length in seconds of the rush and _time2 that of the stretch after the flash;
  // _endpost is the z where the runner is then set down.
  float _time1 = 0, _time2 = 0, _endpost = 0;  // the head-start flight

  bool _isInited = false;
  Vec3 _offset{0};
  float _baseAngleX = 0;
  float _cameraBaseFar = 0;
  Step _cameraSubState = Step::Still;
  Crash _effectDieState = Crash::None;
  float _currentAngleX = 0;
  float _currentDistance = 0;
  float _baseDistance = 0;
  float _currentTime = 0;
  float _effectBeginAngleY = 0;
  float _currentTimeEffectBegin = 0;
  Vec3 _startEffectBasePosition{0};
  Vec3 _portalStart{0};
  Vec3 _vectorMove{0};
  float _effectDieBeginSpeed = 0;
  varEffectDie _varEffectDie;
  // SetStartHead saves the state and step here, and UpdateCameraHeadStart puts them back when the
  // flight ends.
  enumCameraState oldenumCameraState = cameraStateBegin;
  Step old_cameraSubState = Step::Still;
};

}  // namespace vellora
