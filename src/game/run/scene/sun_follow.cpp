/*
 * Runs a day clock over a list of lighting keyframes and keeps the sun and moon ahead of the
 * runner. Init or Begin must come first: they supply the runner, the light and the first keyframe,
 * and until a runner is set OnAfterFrame does nothing. Each frame then places the sky, moves both
 * bodies, blends the lighting and only afterwards advances the clock, so a frame is drawn with the
 * time that the previous one left. StartTurn makes the sky slide sideways as the runner's heading
 * changes, which lets the bodies seem to stay put in the world.
 */
#include "game/run/scene/sun_follow.h"

#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/catalogue.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/sky.h"
#include "game/foundation/save/save_game.h"
#include "game/run/road/path_model_curve.h"
#include "game/run/road/texture_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/sky_body.h"

namespace vellora {
namespace {

using TypeDifficult = SaveGame::TypeDifficult;

constexpr float kHoursInDay = 24.0f;
constexpr float kSunrise = 6.0f;
constexpr float kNoon = 12.0f;
constexpr float kSunset = 18.0f;
constexpr float kNightfall = 18.5f;
constexpr float kNightEnd = 5.0f;
constexpr float kMoonset = 5.5f;

constexpr int kTurnLeft = static_cast<int>(PathModelCurve::TurnLeft);
constexpr int kTurnRight = static_cast<int>(PathModelCurve::TurnRight);
constexpr float kTurnAngle = 90.0f;
constexpr float kTurnTolerance = 0.1f;
constexpr float kTurnsToScreenEnd = 1.5f;

// How much of the sky around a body takes its colour.
constexpr float kSunSkyGlow = 0.42f;
constexpr float kMoonSkyGlow = 0.22f;

float SunShare(float hour) {
  // Rises to noon and falls again: 9 and 15 o'clock both give 0.5.
  return hour <= kNoon ? InverseLerp(kSunrise, kNoon, hour) : InverseLerp(kSunset, kNoon, hour);
}

float MoonShare(float hour) {
  // The night crosses midnight, so it has two branches. They meet at 1, as hour 24 ends the first
  // and hour 0 begins the second; 21.25 and 2.75 both give 0.5. The moon's hours leave a gap on
  // either side of the sun's, so the two are not up together.
  return hour >= kNightfall ? InverseLerp(kNightfall, kHoursInDay, hour) : InverseLerp(kMoonset, 0.0f, hour);
}

}  // namespace

void SunFollow::Bind(Binder& bind) {
  bind.Child("Sun", Sun);
  bind.Child("Moon", Moon);
  bind.Child("blockSunMoon", _blockSunMoon);
  bind.Child("northernLight", _northernLight);
  ReadAsset(bind, "SunMaterial", SunMaterial, Material::Find);
  ReadAsset(bind, "MoonMaterial", MoonMaterial, Material::Find);
  if (!SunMaterial || !MoonMaterial) bind.Fail("the sun and the moon each need a material");
  bind.Field("DayNightCycleTime", DayNightCycleTime);
  bind.Field("BeginSettingIndex", BeginSettingIndex);
  bind.Field("EndSettingIndex", EndSettingIndex);
  bind.Field("timeAddDelay", timeAddDelay);
  bind.Field("perHard", _perHard);
  bind.Field("DeltaXFor1Turn", DeltaXFor1Turn);
}

void SunFollow::OnCreated() { _this = this; }

void SunFollow::Init(int type) {
  SceneLighting::Current().sky = TextureManager::Instance->GetMaterialSkybox();
  // Begin reads listSetting at once, so the world's keyframes must be loaded before it is called.
  TextureManager::Instance->GetSkyBoxSetting(listSetting);
  Begin(type, MainCharacter::_this->Owner(), MainCharacter::_this->MainLight);
}

void SunFollow::Begin(int type, Ref<Object> runner, Ref<Light> mainLight) {
  Owner().SetPosition(_startPoss);
  // The jungle has neither body and the ice map only the moon; other maps have both.
  _isEnableMoon = type != TextureManager::Jungle_Map;
  _isEnableSun = _isEnableMoon && type != TextureManager::Ice_Map;
  _followTransform = runner;
  _mainLight = mainLight;
  SceneLighting::Current().fog = true;
  // Half the width of the sideways loop: 1.5 turns of 800 make 1200, so the loop is 2400 wide, or
  // three turns.
  DeltaXEndScreen = kTurnsToScreenEnd * DeltaXFor1Turn;
  // The distance ahead is fixed here from the runner's position at this moment, and OnAfterFrame
  // keeps to it.
  _offsetForward = _startPoss.z - runner->Position().z;

  EnterKeyframe(BeginSettingIndex);
  CurrentTime = listSetting.at(BeginSettingIndex).TimeTarget;
  Sun->ResetGlow();
  Moon->ResetGlow();
  Respawn();
  IsFollow = true;
}

void SunFollow::Respawn() {
  // The base angle returns to 0, so the next turn is measured as if the runner were facing heading
  // 0.
  _isTurning = false;
  _offsetRight = 0.0f;
  _baseAngle = 0.0f;
}

bool SunFollow::IsNight() const { return CurrentTime >= kNightfall || CurrentTime <= kNightEnd; }

bool SunFollow::IsDay() const { return CurrentTime >= kSunrise && CurrentTime <= kSunset; }

SunFollow::TypeTimeEnviorment SunFollow::GetCurrentTime() const {
  using enum TypeTimeEnviorment;
  // The tests overlap at 16.0, where the first one wins. The hours between 3 and 7.5 and between
  // 19.5 and 20 belong to no named part and give orther.
  if (CurrentTime >= 7.5f && CurrentTime <= 16.0f) return sun;
  if (CurrentTime >= 16.0f && CurrentTime <= 19.5f) return noSunMoon;
  return CurrentTime <= 3.0f || CurrentTime >= 20.0f ? moon : orther;
}

bool SunFollow::IsSunInCenter() const { return std::abs(_offsetRight) <= 1.0f; }

void SunFollow::SetEnableSun(bool enabled) {
  _isEnableSun = enabled;
  // _blockSunMoon is shared with SetEnableMoon, so the later of the two calls decides whether it
  // is active. The body itself follows _isEnableSun at the next UpdateBody.
  _blockSunMoon->SetActive(enabled);
  Sun->ShowHalo(enabled);
}

void SunFollow::SetEnableMoon(bool enabled) {
  _isEnableMoon = enabled;
  _blockSunMoon->SetActive(enabled);
  Moon->ShowHalo(enabled);
}

void SunFollow::OnAfterFrame() {
  if (!_followTransform) return;
  // The turn is followed even while IsFollow is off, so the offset is up to date when following
  // resumes.
  const float sideways = WrapSideways(FollowTurn());
  if (IsFollow) {
    Owner().SetPosition(_followTransform->Position() +
                        _followTransform->Rotation() * Vec3(sideways, 0.0f, _offsetForward));
  }
  timeAdd += Time::Delta();
  // Both bodies share timeAdd, and whichever is shown uses it up when it starts a pulse.
  UpdateBody(*Sun, SunShare(CurrentTime), _isEnableSun);
  UpdateBody(*Moon, MoonShare(CurrentTime), _isEnableMoon);
  BlendLighting();
  // Needs the body positions from UpdateBody and the material colours from BlendLighting, so it
  // comes after both.
  SetSkyGlow();
  AdvanceClock();
  UpdateNorthernLight();
}

// Turns

void SunFollow::StartTurn(int typeTurn) {
  _currentTypeTurn = typeTurn;
  if (typeTurn == kTurnLeft) _targetAngle = _baseAngle - kTurnAngle;
  if (typeTurn == kTurnRight) _targetAngle = _baseAngle + kTurnAngle;
  // Both angles move by the same 360, which keeps their difference of 90. A left turn from 0 has
  // the target -90, which becomes 270, and the base becomes 360.
  const float wrap = _targetAngle < 0.0f ? 360.0f : _targetAngle > 360.0f ? -360.0f : 0.0f;
  _targetAngle += wrap;
  _baseAngle += wrap;
  _isTurning = true;
}

// The same heading, counted so that it runs on through north while the turn lasts.
float SunFollow::ConvertAngleLogic(float heading) const { return _targetAngle + DeltaAngle(_targetAngle, heading); }

float SunFollow::WrapSideways(float offset) const {
  // Leaving one side brings the sky back on the other. With an end of 1200, two left turns reach
  // 1600, which becomes -800, and a third returns it to 0.
  if (offset >= DeltaXEndScreen) return offset - 2 * DeltaXEndScreen;
  return offset <= -DeltaXEndScreen ? offset + 2 * DeltaXEndScreen : offset;
}

// Gives the sky's sideways offset for this frame.
float SunFollow::FollowTurn() {
  if (!_isTurning) return _offsetRight;
  // The sky shifts against the turn: to the left when the runner turns right, and the other way
  // round.
  const float fullShift = _currentTypeTurn == kTurnRight ? -DeltaXFor1Turn : DeltaXFor1Turn;
  const float heading = ConvertAngleLogic(_followTransform->Euler().y);
  if (std::abs(_targetAngle - heading) > kTurnTolerance) {
    // The shift is proportional to the angle turned. Halfway through a left turn from 360 to 270,
    // at heading 315, it is 800 * 45 / 90 = 400. _offsetRight stays as it was until the turn ends,
    // so frames do not add up.
    return _offsetRight + fullShift * std::abs(heading - _baseAngle) / kTurnAngle;
  }
  // Taking the target rather than the measured heading keeps the tolerance from building up over
  // many turns.
  _baseAngle = _targetAngle;
  _isTurning = false;
  return _offsetRight = WrapSideways(_offsetRight + fullShift);
}

// The day

void SunFollow::UpdateBody(SkyBody& body, float share, bool takesPart) {
  body.Place(Owner().Position(), _followTransform->Up(), share, takesPart);
  if (body.IsShown() && timeAdd >= timeAddDelay) {
    timeAdd = 0.0f;
    body.StartPulse();
  }
  body.Shine(Time::Delta());
}

void SunFollow::BlendLighting() {
  const EnvironmentLighting& from = listSetting.at(_varDayNightCycle.currentIndexSetting);
  const EnvironmentLighting& to = listSetting.at(_varDayNightCycle.nextIndexSetting);
  const float share = InverseLerp(_varDayNightCycle.beginTime, _varDayNightCycle.endTime, _varDayNightCycle.realTime);
  const auto blend = [&](auto EnvironmentLighting::*value) { return Lerp(from.*value, to.*value, share); };

  SceneLighting& lighting = SceneLighting::Current();
  lighting.skyColour = blend(&EnvironmentLighting::SkyColor);
  lighting.equatorColour = blend(&EnvironmentLighting::EquatorColor);
  lighting.groundColour = blend(&EnvironmentLighting::GroundColor);
  lighting.fogColour = blend(&EnvironmentLighting::FogColor);
  // Fog density is not blended: it keeps the current keyframe's value and changes in one step when
  // the next is entered.
  lighting.fogDensity = from.FogDensity;
  if (lighting.sky) {
    lighting.sky->tint = blend(&EnvironmentLighting::SkyboxTintColor);
    lighting.sky->exposure = blend(&EnvironmentLighting::SkyBoxExposure);
  }
  if (_mainLight) {
    // The main light has no colour of its own in the keyframes; it takes the blended ground
    // colour.
    _mainLight->colour = lighting.groundColour;
    _mainLight->intensity = blend(&EnvironmentLighting::MainLightIntensity);
  }
  SunMaterial->colour = blend(&EnvironmentLighting::SunColor);
  MoonMaterial->colour = blend(&EnvironmentLighting::MoonColor);
}

void SunFollow::SetSkyGlow() const {
  const bool isSun = Sun->IsShown();
  // The moon stands in whenever the sun is hidden. If it is hidden too, its Presence is 0 and so
  // is the alpha of the glow.
  const SkyBody& body = isSun ? *Sun : *Moon;
  const Colour& colour = (isSun ? SunMaterial : MoonMaterial)->colour;
  SceneLighting& lighting = SceneLighting::Current();
  lighting.glowDirection = Normalised(body.Position() - _followTransform->Position());
  // Squared, the colour is deeper than the body's own, so that the body stands out against it.
  lighting.glowColour = WithAlpha(colour * colour, colour.a * body.Presence() * (isSun ? kSunSkyGlow : kMoonSkyGlow));
}

float SunFollow::CycleTimeOf(int keyframe) const {
  // Turns an hour into seconds of the cycle: with a 30 second day, 6 o'clock comes at 7.5.
  return DayNightCycleTime * listSetting.at(keyframe).TimeTarget / kHoursInDay;
}

// The cycle goes back to keyframe 0, not to BeginSettingIndex, which only decides where the run
// starts.
int SunFollow::KeyframeAfter(int keyframe) const { return keyframe < EndSettingIndex ? keyframe + 1 : 0; }

void SunFollow::EnterKeyframe(int keyframe) {
  // A keyframe at hour 24 ends one day and begins the next. As a beginning it must count as 0, or
  // its span would start at the end of the cycle and the clock would not return to morning.
  const float begin = listSetting.at(keyframe).TimeTarget == kHoursInDay ? 0.0f : CycleTimeOf(keyframe);
  const int next = KeyframeAfter(keyframe);
  _varDayNightCycle = {keyframe, next, begin, CycleTimeOf(next), begin};
}

void SunFollow::AdvanceClock() {
  _varDayNightCycle.realTime += Time::Delta();
  if (_varDayNightCycle.realTime >= _varDayNightCycle.endTime) EnterKeyframe(_varDayNightCycle.nextIndexSetting);
  // With a 30 second day, a realTime of 15 gives hour 12.
  CurrentTime = kHoursInDay * InverseLerp(0.0f, DayNightCycleTime, _varDayNightCycle.realTime);
}

void SunFollow::UpdateNorthernLight() {
  if (!IsNight() || !_isEnableMoon) {
    _isRandom = false;
    _northernLight->SetActive(false);
    return;
  }
  const TypeDifficult difficulty = SaveGame::Data()._typeCurrentPlay;
  // _isRandom marks that this night's draw is done, so the chance is taken once a night and not
  // every frame. Daylight, or a disabled moon, clears it.
  if (_isRandom || difficulty == TypeDifficult::Normal) return;
  _isRandom = true;
  const bool isLucky = Random::Range(1, 100) < _perHard;
  if (isLucky && (difficulty == TypeDifficult::Hard || difficulty == TypeDifficult::Insane))
    _northernLight->SetActive(true);
}

}  // namespace vellora
