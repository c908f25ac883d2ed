// Holds the environment set of every world, and answers for the current one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/run/road/texture_controller_params.h"

namespace vellora {

class TextureManager : public Component {
 public:
  using WorldMap = vellora::WorldMap;
  using enum vellora::WorldMap;

  static inline Ref<TextureManager> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override;

  // Models already on the road keep their materials until they are placed again.
  void LoadTexture(WorldMap map);

  Material* GetMaterialPlatform() const { return Current()._platform._material; }
  Material* GetMaterialPortal() const { return Current()._portal._material; }
  Material* GetMaterialDecor() const { return Current()._decord._material; }
  Material* GetMaterialLeafAlpha() const { return Current()._leafAlpha._material; }
  Material* GetMaterialMountain() const { return Current()._mountain._material; }
  Material* GetMaterialIsland() const { return Current()._island._material; }
  Material* GetMaterialIslandHold() const { return Current()._islandHole._material; }
  Sky* GetMaterialSkybox() const { return Current()._skyBoxMaterial; }

  // For a model's name in lower case.
  bool HasUseLeafAlpha(std::string_view name) const { return Current()._leafAlpha.Matches(name); }
  bool HasUseMountain(std::string_view name) const { return Current()._mountain.Matches(name); }
  bool HasUseIsland(std::string_view name) const { return Current()._island.Matches(name); }
  bool HasUseIslandHold(std::string_view name) const { return Current()._islandHole.Matches(name); }

  // Copies the current world's five keyframes to the front of `keyframes`.
  void GetSkyBoxSetting(std::vector<EnvironmentLighting>& keyframes) const;
  // The template that this world places instead, or null.
  const std::string* HasReplaceObject(std::string_view templatePath) const;
  RoadTemplate* RoadBegin() const { return Current()._roadBegin; }

  WorldMap _useMap = Dori_Map;
  bool _isDone = false;

 private:
  const TextureControllerParams& Current() const { return _params.at(_useMap); }

  std::vector<TextureControllerParams> _params;  // by WorldMap
};

}  // namespace vellora
