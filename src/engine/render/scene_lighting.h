// The light, air and sky that all cameras share.
#pragma once

#include "engine/core/math.h"

namespace vellora {

struct Sky;

struct SceneLighting {
  static SceneLighting& Current();

  // Ambient light on faces that look up, sideways and down.
  Colour skyColour{0.62f, 0.66f, 0.74f, 1.0f};
  Colour equatorColour{0.52f, 0.50f, 0.54f, 1.0f};
  Colour groundColour{0.36f, 0.33f, 0.36f, 1.0f};

  // The fog's colour is also the horizon's: far things melt into the sky behind them.
  bool fog = false;
  Colour fogColour{0.98f, 0.80f, 0.64f, 1.0f};
  float fogDensity = 0.002f;

  Sky* sky = nullptr;

  // A wide glow in the sky and the fog around the sun or the moon; alpha is its strength.
  Vec3 glowDirection{0.0f, 0.0f, 1.0f};
  Colour glowColour{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace vellora
