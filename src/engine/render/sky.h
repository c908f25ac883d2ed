// A world's sky, from content/worlds/skies.xml: a gradient over a sea of cloud, ringed by far scenery.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace vellora {

class Material;
class ModelAsset;
class Sprite;

struct Sky {
  // Skies last as long as the program. Throws for an unknown name.
  static Sky* Find(std::string_view name);

  std::string name;
  Colour tint{0.25f, 0.55f, 0.80f, 1.0f};  // the colour overhead, times the exposure
  float exposure = 1.0f;
  float rotation = 0.0f;  // degrees; turns the clouds

  const Sprite* sea = nullptr;  // a tiling picture of cloud tops: dark is the deep, light the crests
  float seaDepth = 260.0f;      // below the camera
  float seaTile = 900.0f;

  // Both stay around the camera and behind all else.
  const ModelAsset* backdrop = nullptr;
  const ModelAsset* clouds = nullptr;
  const Material* backdropMaterial = nullptr;
  const Material* cloudMaterial = nullptr;
};

}  // namespace vellora
