/*
 * Fills a place on a tile with a borrowed model and dresses it for the current quality and event.
 * InitPrefab settles which template to show, borrows it, sets up its collider, detail, variants,
 * material and layer, and seats it on the owner. Until ReturnModel, a further InitPrefab just
 * gives the model already held, and SetCheckCollier works on the collider found the first time.
 */
#include "game/run/road/obstacle_gen_model.h"

#include <utility>

#include "engine/core/binder.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "game/run/road/model_dressing.h"
#include "game/run/road/reskin_special_event_params.h"
#include "game/run/road/segment_manager.h"
#include "game/run/road/texture_manager.h"

namespace vellora {
namespace {

// The first match wins, so the order counts for a name that passes more than one test. The tests
// get the name in lower case.
Material* MaterialFor(const std::string& modelName) {
  const TextureManager& world = *TextureManager::Instance;
  const std::string name = ToLower(modelName);
  if (world.HasUseIslandHold(name)) return world.GetMaterialIslandHold();
  if (world.HasUseIsland(name)) return world.GetMaterialIsland();
  if (world.HasUseLeafAlpha(name)) return world.GetMaterialLeafAlpha();
  if (world.HasUseMountain(name)) return world.GetMaterialMountain();
  return world.GetMaterialDecor();
}

// Below the highest quality the road's plants and rings are left out, and its islands and mountains are stood in for
// by cheap ones of the same size, so that a fall still passes by something. Empty for nothing.
std::string ShownModel(const std::string& decor) {
  if (dressing::IsHighQuality()) return decor;
  for (const auto& [kind, standIn] :
       {std::pair{"decor/Island_", "decor/Island_Far"}, {"decor/Mountain_", "decor/Mountain_Far"}}) {
    if (decor.starts_with(kind)) return standIn;
  }
  return {};
}

}  // namespace

void ObstacleGenModel::Bind(Binder& bind) {
  bind.Field("model", ModelGen);
  bind.Field("solid", IsUseColider);
}

Object* ObstacleGenModel::InitPrefab(bool isCheckCollider) {
  if (objectGen.Get()) return objectGen.Get();
  // Solid obstacles keep their model at every quality, since the runner can hit them; only decor
  // is thinned out.
  const std::string shown = IsUseColider ? ModelGen : ShownModel(ModelGen);
  if (shown.empty()) return nullptr;
  const std::string* replacement = TextureManager::Instance->HasReplaceObject(shown);
  Object* model = objectGen.Borrow(replacement ? *replacement : shown);
  if (!model) return nullptr;

  meshcolider = model->GetInChildren<Collider>();
  if (meshcolider) {
    meshcolider->Owner().SetLocalScale(1);
    meshcolider->Owner().SetLocalRotation(kNoRotation);
    // Set either way, as a pooled copy may still have the state its last place gave it. Decor
    // stays without collision even if the caller asks for it.
    meshcolider->SetEnabled(isCheckCollider && IsUseColider);
  }
  dressing::ChooseDetail(*model, IsUseColider);
  SetObjectEvent(model);
  dressing::Paint(*model, MaterialFor(model->Name()), false, dressing::Reskin());
  for (Object* child : model->Children()) child->SetLayer(Owner().Layer());
  // Comes before the mirror test below, which reads the world matrix that results from the new
  // parent.
  dressing::Seat(*model, Owner());
  // A mirrored copy would be drawn apart from the others; a stand-in looks the same either way.
  if (shown != ModelGen && glm::determinant(glm::mat3(model->LocalToWorld())) < 0) model->SetLocalScale(Vec3(-1, 1, 1));
  return model;
}

void ObstacleGenModel::SetObjectEvent(Object* model) {
  const ReskinSpecialEventParams* reskin = dressing::Reskin();
  if (!model || !reskin) return;

  const bool onEventRoad = SegmentManager::_this->_isSpecialEvent;
  for (Object* variant : model->Children()) {
    for (const std::string& prefix : reskin->_eventPrefix) {
      if (variant->Name().find(prefix) == std::string::npos) continue;
      variant->SetActive(onEventRoad);
      // With a prefix "E_", the variant "E_Rock" is paired with "Rock", and one of the two is
      // shown. A variant without such a partner is just shown or hidden.
      if (Object* normal = model->Find(ReplaceAll(variant->Name(), prefix, ""))) normal->SetActive(!onEventRoad);
    }
  }
}

void ObstacleGenModel::SetCheckCollier(bool isUse) {
  if (meshcolider && IsUseColider) meshcolider->SetEnabled(isUse);
}

void ObstacleGenModel::ReturnModel() {
  objectGen.Return();
  // The copy may serve another place next, so the collider must not be switched from here any
  // more.
  meshcolider = nullptr;
}

}  // namespace vellora
