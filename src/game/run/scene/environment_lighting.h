// One keyframe of a world's day: the colours of light, air and sky at an hour.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vellora {

struct EnvironmentLighting {
  // The keyframes of content/worlds/<world>/lighting.xml.
  static std::vector<EnvironmentLighting> Load(std::string_view world);

  Colour SkyColor;
  Colour EquatorColor;
  Colour GroundColor;
  Colour MainLight;
  Colour FogColor;
  Colour SkyboxTintColor;
  Colour SunColor;
  Colour MoonColor;
  float MainLightIntensity = 1.0f;
  float SkyBoxExposure = 1.0f;
  float TimeTarget = 0.0f;
  float FogDensity = 0.0f;
};

}  // namespace vellora
