// A world's environment set: its begin road, its materials, its sky and its day.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/run/scene/environment_lighting.h"

namespace vellora {

class Material;
struct Markup;
struct RoadTemplate;
struct Sky;
class TextureController;

// The numbers are stored in saves and passed about as such.
enum WorldMap : int { Dori_Map, Jungle_Map, Ice_Map, Christmas_Map };

struct TextureControllerParams {
  static constexpr int kLightingKeyframes = 5;

  struct ListMaterial {
    // Whether `lowerCaseName` holds one of the keys.
    bool Matches(std::string_view lowerCaseName) const;

    Material* _material = nullptr;
    std::vector<std::string> _stringObj;
  };
  // In this world the template `_object` is placed as `_replace`.
  struct ReplayObject {
    std::string _object;
    std::string _replace;
  };
  struct SkyboxSetting {
    std::vector<EnvironmentLighting> listSetting;
  };

  // Throws ContentError.
  static TextureControllerParams Read(const Markup& asset);
  // Takes all but the portal material and the replacements.
  void CloneFrom(const TextureController& controller);

  WorldMap _map = Dori_Map;
  RoadTemplate* _roadBegin = nullptr;
  std::vector<ReplayObject> _replace;
  ListMaterial _platform, _portal, _decord, _island, _islandHole, _mountain, _leafAlpha;
  Sky* _skyBoxMaterial = nullptr;
  SkyboxSetting _skyBoxSetting;
};

// A set kept on an object while it is being designed.
class TextureController : public Component, public TextureControllerParams {
 public:
  void Bind(Binder& bind) override;
};

}  // namespace vellora
