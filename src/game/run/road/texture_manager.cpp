/*
 * Loads the environment sets when bound and serves lookups from the one that _useMap selects. A
 * set's place in the list is its WorldMap number, so finding the current set is plain indexing.
 * LoadTexture checks that number before it switches.
 */
#include "game/run/road/texture_manager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/binder.h"

namespace vellora {

void TextureManager::Bind(Binder& bind) {
  std::vector<std::string> paths;
  bind.RequiredField("sets", paths);
  for (const std::string& path : paths) {
    _params.push_back(TextureControllerParams::Read(Markup::Load(path)));
    // The third path, for example, must hold the set whose _map is 2, Ice_Map.
    if (_params.back()._map != std::ssize(_params) - 1) bind.Fail('"' + path + "\" is not in its world's place");
  }
}

void TextureManager::OnCreated() { Instance = this; }

void TextureManager::LoadTexture(WorldMap map) {
  if (map < 0 || map >= std::ssize(_params)) throw std::out_of_range("that world has no environment set");
  _useMap = map;
  _isDone = true;
}

void TextureManager::GetSkyBoxSetting(std::vector<EnvironmentLighting>& keyframes) const {
  constexpr std::size_t kCount = TextureControllerParams::kLightingKeyframes;
  // A shorter list grows to five, and a longer one keeps what follows the fifth.
  keyframes.resize(std::max(keyframes.size(), kCount));
  std::copy_n(Current()._skyBoxSetting.listSetting.begin(), kCount, keyframes.begin());
}

const std::string* TextureManager::HasReplaceObject(std::string_view templatePath) const {
  const auto& table = Current()._replace;
  const auto found = std::ranges::find(table, templatePath, &TextureControllerParams::ReplayObject::_object);
  return found == table.end() ? nullptr : &found->_replace;
}

}  // namespace vellora
