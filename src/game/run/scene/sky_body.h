// The sun or the moon: a body that rises and sets, its halo, and the glow that pulses out from it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vellora {

class Billboard;

class SkyBody : public Component {
 public:
  struct EffectGL {
    enum class State { Growing = 0, Fading = 1, Finished = 10 };

    Ref<Billboard> _glow;
    State _state = State::Finished;
    float _alpha = 0.0f;
    float _size = 0.0f;
  };

  void Bind(Binder& bind) override;

  void ResetGlow();
  void StartPulse();

  // Stands `share` of the way from its lowest height to its highest, and hides at the lowest.
  void Place(const Vec3& anchor, const Vec3& up, float share, bool takesPart);
  void Shine(float seconds);
  void ShowHalo(bool shown);

  bool IsShown() const;
  float Height() const { return _height; }
  // 0 at its lowest, 1 once it has cleared the horizon.
  float Presence() const;
  Vec3 Position() const;

 private:
  float HaloFactor() const;
  void AdvancePulse(EffectGL& pulse, float frames, float multiplier) const;

  Ref<Billboard> _body;
  Ref<Object> _glowAnchor;
  Ref<Billboard> _glow;
  Ref<Billboard> _halo;
  std::vector<EffectGL> _pulses;

  float _minHeight = -100.0f;
  float _maxHeight = 250.0f;
  float _fullGlowHeight = 200.0f;
  float _height = 0.0f;
  float _haloBaseAlpha = 0.0f;
  float _glowBaseAlpha = 0.0f;
  float maxAlpha = 1.0f;
  float addAlpha = 0.01f;
  float detalAlpha = 1.0f;
  float LimitHightAlpha = 0.0f;
};

}  // namespace vellora
