/*
 * Spawns a camera for each entry of the relic list and switches them for the gallery and the
 * character shop. Init must come first, as the other methods work on the cameras it makes, each at
 * its relic's index.
 */
#include "game/shops/relics/relic_hud_object.h"

#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "game/shops/relics/hud_reli_camera.h"

namespace vellora {
namespace {

constexpr float kCameraSpacing = 100;

}  // namespace

void RelicHudObject::Bind(Binder& bind) {
  bind.RequiredField("camera", _relic);
  bind.RequiredField("greyMaterial", _materialGray);
  if (std::string path; bind.Field("relics", path)) relicParamsAsset = RelicParams::Load(path);
}

void RelicHudObject::Init() {
  if (std::exchange(_isInit, true)) return;
  for (int i = 0; i < std::ssize(_listRelic()); ++i) {
    auto& camera = Templates::Spawn<HudReliCamera>(_relic, &Owner());
    // Sets the stages 100 units apart along x, with relic 3 at -300, so that they do not overlap.
    camera.Owner().SetPosition({-kCameraSpacing * i, 0, 0});
    camera.InitRelicHud(i, false);
    // InitRelicHud may have left the camera on; it stays off until a screen calls for it.
    camera.SetActive(false);
    listHudRelic.push_back(camera);
  }
}

void RelicHudObject::InitRelicHudCharacterShop(int relic) {
  SetOffAllTexture();
  if (relic == -1) return;
  HudReliCamera& first = *listHudRelic.at(0);
  first.InitRelicHud(relic, true);
  // InitRelicHud has just set the relic's own texture, so the redirection must follow it.
  first._camera->target = _listRelic().front()._texture;
  first.StarEffecct();
}

void RelicHudObject::SetOffAllTexture() {
  for (const Ref<HudReliCamera>& camera : listHudRelic) {
    camera->SetActive(false);
    camera->_index = -1;
  }
}

void RelicHudObject::SetOnAllTexture() {
  // Also puts relic 0 back on the first camera if the shop had staged another there.
  for (int i = 0; i < std::ssize(listHudRelic); ++i) listHudRelic[i]->InitRelicHud(i, false);
}

}  // namespace vellora
