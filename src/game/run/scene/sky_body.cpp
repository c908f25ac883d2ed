/*
 * Places a sun or moon by height and derives the strength of its body, halo and glow from that
 * height. Place must run before Shine in a frame, because Shine reads the height and visibility
 * that Place leaves behind. The glow is a small set of reused billboards: StartPulse sets one
 * going, and Shine advances them all until they fade out and become free again. ResetGlow has to
 * come first, as it records the base alphas that Shine multiplies by.
 */
#include "game/run/scene/sky_body.h"

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/render/billboard.h"

namespace vellora {
namespace {

using enum SkyBody::EffectGL::State;

constexpr size_t kMostPulses = 4;
constexpr float kPulseStartSize = 500.0f;
constexpr float kPulseGrowthPerFrame = 0.5f;

// The halo is gone this far along the way from the horizon to the top or the bottom.
constexpr float kHaloReach = 0.8f;

Billboard& CopyOf(const Billboard& glow, Object& parent) {
  Billboard& copy = Object::Create(glow.Owner().Name(), &parent).Add<Billboard>();
  copy.sprite = glow.sprite;
  copy.colour = glow.colour;
  copy.material = glow.material;
  copy.size = glow.size;
  copy.blend = glow.blend;
  copy.celestial = glow.celestial;
  return copy;
}

}  // namespace

void SkyBody::Bind(Binder& bind) {
  bind.Child("body", _body);
  bind.Child("glows", _glowAnchor);
  bind.Child("glow", _glow);
  bind.Child("halo", _halo);
  bind.Field("minHeight", _minHeight);
  bind.Field("maxHeight", _maxHeight);
  bind.Field("fullGlowHeight", _fullGlowHeight);
  bind.Field("maxAlpha", maxAlpha);
  bind.Field("addAlpha", addAlpha);
  bind.Field("detalAlpha", detalAlpha);
  bind.Field("LimitHightAlpha", LimitHightAlpha);
}

void SkyBody::ResetGlow() {
  // Only the first time do the sprites still hold the alphas that they were given.
  if (_pulses.empty()) {
    _haloBaseAlpha = _halo->colour.a;
    _glowBaseAlpha = _glow->colour.a;
    _pulses.push_back({_glow});
  }
  for (EffectGL& pulse : _pulses) {
    pulse._state = Finished;
    pulse._glow->SetActive(false);
  }
  // The original glow starts halfway through its life, already fading, so StartPulse below has to
  // take another billboard and two pulses overlap from the outset.
  _pulses[0] = {_glow, Fading, _glowBaseAlpha, 0.0f};
  _glow->SetActive(true);
  StartPulse();
}

void SkyBody::StartPulse() {
  auto pulse = std::ranges::find(_pulses, Finished, &EffectGL::_state);
  if (pulse == _pulses.end()) {
    // With four pulses all in progress the request is dropped.
    if (_pulses.size() >= kMostPulses) return;
    pulse = _pulses.insert(_pulses.end(), {CopyOf(*_glow, *_glowAnchor)});
  }
  *pulse = {pulse->_glow, Growing, 0.0f, kPulseStartSize};
  pulse->_glow->SetActive(true);
}

void SkyBody::Place(const Vec3& anchor, const Vec3& up, float share, bool takesPart) {
  _height = Lerp(_minHeight, _maxHeight, share);
  // A share of 0 gives exactly _minHeight, which counts as hidden. With the default heights, a
  // share of 0.5 stands at 75.
  const bool shown = takesPart && _height > _minHeight;
  _body->SetActive(shown);
  _glowAnchor->SetActive(shown);
  Owner().SetPosition(anchor + up * _height);
}

void SkyBody::Shine(float seconds) {
  const bool shown = IsShown();
  _body->colour.a = Presence();
  _halo->colour.a = shown ? HaloFactor() * _haloBaseAlpha : 0.0f;
  const float multiplier = shown ? InverseLerp(_minHeight, _fullGlowHeight, _height) * _glowBaseAlpha : 0.0f;
  // Pulses advance even while the body is hidden, with a multiplier of 0, so they still finish and
  // free their entries.
  for (EffectGL& pulse : _pulses) AdvancePulse(pulse, seconds * Time::kReferenceFrameRate, multiplier);
}

void SkyBody::ShowHalo(bool shown) { _halo->SetActive(shown); }

bool SkyBody::IsShown() const { return _body->IsActiveSelf(); }

// With _minHeight at -100, the body fades in between -100 and -50; at -75 it is half present.
float SkyBody::Presence() const { return IsShown() ? InverseLerp(_minHeight, _minHeight / 2, _height) : 0.0f; }

Vec3 SkyBody::Position() const { return Owner().Position(); }

float SkyBody::HaloFactor() const {
  const float farthest = _height > -LimitHightAlpha ? _maxHeight : _minHeight;
  // Full at height 0 and weaker both ways. With a _maxHeight of 250 the halo ends at 200, so
  // height 50 gives 0.75 before detalAlpha.
  return InverseLerp(kHaloReach * farthest, 0.0f, _height) * detalAlpha;
}

void SkyBody::AdvancePulse(EffectGL& pulse, float frames, float multiplier) const {
  if (pulse._state == Finished) return;
  pulse._size += kPulseGrowthPerFrame * frames;
  // By default a pulse takes 100 reference frames to reach maxAlpha and 100 more to fade, growing
  // from 500 to about 600.
  pulse._alpha += (pulse._state == Growing ? addAlpha : -addAlpha) * frames;
  if (pulse._state == Growing) {
    if (pulse._alpha >= maxAlpha) pulse._state = Fading;
  } else if (pulse._alpha <= 0.0f) {
    pulse._alpha = 0.0f;
    pulse._state = Finished;
    pulse._glow->SetActive(false);
  }
  pulse._glow->colour.a = pulse._alpha * multiplier;
  pulse._glow->Owner().SetLocalScale(pulse._size);
}

}  // namespace vellora
