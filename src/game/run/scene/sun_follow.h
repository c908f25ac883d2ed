// The day and night of the run: a clock that blends the world's lighting, and a sun and moon that keep their bearing.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/run/scene/environment_lighting.h"

namespace vellora {

class Light;
class Material;
class SkyBody;

class SunFollow : public Component {
 public:
  using EnvironmentLighting = vellora::EnvironmentLighting;

  enum class TypeTimeEnviorment { sun, noSunMoon, moon, orther };

  struct varDayNightCycle {
    int currentIndexSetting = 0;
    int nextIndexSetting = 0;
    float beginTime = 0.0f;
    float endTime = 0.0f;
    float realTime = 0.0f;
  };

  static inline Ref<SunFollow> _this;

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnAfterFrame() override;

  // `type` is a TextureManager::WorldMap; the sky and the keyframes are the current world's.
  void Init(int type);
  // What Init does once it has found the runner, its light and the world's keyframes (`listSetting`).
  void Begin(int type, Ref<Object> runner, Ref<Light> mainLight);
  void Respawn();
  // `typeTurn` is a PathModelCurve::enumTypeTurn.
  void StartTurn(int typeTurn);
  void SetFollow(bool isFollow) { IsFollow = isFollow; }

  bool IsNight() const;
  bool IsDay() const;
  TypeTimeEnviorment GetCurrentTime() const;
  bool IsSunInCenter() const;

  bool enableSun() const { return _isEnableSun; }
  bool enableMoon() const { return _isEnableMoon; }
  void SetEnableSun(bool enabled);
  void SetEnableMoon(bool enabled);

  float DayNightCycleTime = 30.0f;
  float CurrentTime = 0.0f;
  bool IsFollow = false;
  std::vector<EnvironmentLighting> listSetting = std::vector<EnvironmentLighting>(5);

 private:
  float CycleTimeOf(int keyframe) const;
  int KeyframeAfter(int keyframe) const;
  float ConvertAngleLogic(float heading) const;
  float WrapSideways(float offset) const;
  float FollowTurn();
  void UpdateBody(SkyBody& body, float share, bool takesPart);
  void BlendLighting();
  void SetSkyGlow() const;
  void EnterKeyframe(int keyframe);
  void AdvanceClock();
  void UpdateNorthernLight();

  Material* SunMaterial = nullptr;
  Material* MoonMaterial = nullptr;
  Ref<SkyBody> Sun;
  Ref<SkyBody> Moon;
  Ref<Object> _blockSunMoon;
  Ref<Object> _northernLight;
  Ref<Object> _followTransform;
  Ref<Light> _mainLight;

  int BeginSettingIndex = 0;
  int EndSettingIndex = 3;
  varDayNightCycle _varDayNightCycle;

  float timeAddDelay = 1.0f;
  float timeAdd = 0.0f;
  int _perHard = 50;
  bool _isRandom = false;
  bool _isEnableSun = true;
  bool _isEnableMoon = true;

  Vec3 _startPoss{0.0f, 1.0f, 828.0f};
  float DeltaXFor1Turn = 800.0f;
  float DeltaXEndScreen = 0.0f;
  float _offsetForward = 0.0f;
  float _offsetRight = 0.0f;
  float _baseAngle = 0.0f;
  float _targetAngle = 0.0f;
  int _currentTypeTurn = 0;
  bool _isTurning = false;
};

}  // namespace vellora
