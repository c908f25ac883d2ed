/*
 * Shows the decor that fits the current map and passes follow commands on to it. SwitchMap stores
 * the map, activates its decor and then applies the quality level; ConfigQualitySetting relies on
 * the stored map, so it can also be called alone when the level changes.
 */
#include "game/run/scene/cloud_config.h"

#include "engine/core/binder.h"
#include "engine/render/renderer.h"
#include "game/run/character/follow_character.h"
#include "game/run/road/texture_manager.h"
#include "game/run/scene/quality_manager.h"

namespace vellora {

void CloudConfig::Bind(Binder& bind) {
  bind.Child("star_1", _star_1);
  bind.Child("star_2", _star_2);
  bind.Child("cloud_1", _cloud_1);
  bind.Child("cloud_2", _cloud_2);
  bind.Child("northernLight", _northernLight);
  bind.Child("cloudIce", _cloudIce);
}

void CloudConfig::OnCreated() { Instance = this; }

std::array<Ref<FollowCharacter>, 6> CloudConfig::Decor() const {
  return {_star_1, _star_2, _cloud_1, _cloud_2, _northernLight, _cloudIce};
}

void CloudConfig::SwitchMap(int map) {
  _map = map;
  for (const Ref<FollowCharacter>& decor : Decor()) {
    // _cloudIce belongs to Ice_Map and the other five to Dori_Map; any other map hides all six.
    decor->SetActive(map == (decor == _cloudIce ? TextureManager::Ice_Map : TextureManager::Dori_Map));
  }
  // Has to follow the loop, which activates decor without regard to quality.
  ConfigQualitySetting(Renderer::QualityLevel());
}

void CloudConfig::ConfigQualitySetting(int level) {
  const bool shown = QualityManager::AllowsLavishEffects(level);
  if (_map == TextureManager::Ice_Map) _cloudIce->SetActive(shown);
  if (_map != TextureManager::Dori_Map) return;
  // _star_2 and the two clouds are left alone, so they stay at every level.
  _star_1->SetActive(shown);
  _northernLight->SetActive(shown);
}

void CloudConfig::SetFollow(bool value) {
  for (const Ref<FollowCharacter>& decor : Decor()) {
    if (decor->IsActiveSelf()) decor->SetFollow(value);
  }
}

void CloudConfig::SetUpdate() {
  for (const Ref<FollowCharacter>& decor : Decor()) decor->UpdateFollow();
}

}  // namespace vellora
