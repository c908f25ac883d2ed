/*
 * Prepares a pooled model for the road: picks its detail levels by the saved quality, paints its
 * parts with one material and seats it on its parent. The quality is read anew at each call, so a
 * changed setting shows on models dressed afterwards.
 */
#include "game/run/road/model_dressing.h"

#include "engine/render/model.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/save/save_game.h"
#include "game/run/road/reskin_special_event_params.h"

namespace vellora::dressing {
namespace {

// Shares of the screen's height.
struct Detail {
  float finer;
  float cull;
};
constexpr Detail kHighDetail{0.4f, 0};
constexpr Detail kLowDetail{0.99f, 0.04f};
// Of two levels, the coarse one is drawn below these shares: a model's own, and that of obstacles at the low quality.
constexpr float kFinerOfTwo = 0.25f;
constexpr float kLowFinerOfTwo = 0.5f;

// The remainder keeps the level within 0 to 2 for stored values from 0 up: a stored 5 counts as 2,
// the high quality.
int QualityLevel() { return SaveGame::Data().currentQualitySetting % 3; }

}  // namespace

bool IsHighQuality() { return QualityLevel() == 2; }
bool IsLowQuality() { return QualityLevel() == 0; }

const ReskinSpecialEventParams* Reskin() { return GameManagerConrol::Instance->_specialEventConfig.get(); }

// Overwrites the local scale with 1, so a caller that wants another scale has to set it after
// this.
void Seat(Object& model, Object& parent) {
  model.SetParent(&parent, false);
  model.SetLocalPosition(Vec3(0));
  model.SetLocalRotation(kNoRotation);
  model.SetLocalScale(1);
  model.SetActive(true);
}

void ChooseDetail(Object& model, bool isObstacle) {
  // The middle quality shares the low detail here; it differs from the low one only for obstacles
  // with two levels.
  const Detail detail = IsHighQuality() ? kHighDetail : kLowDetail;
  for (Model* part : model.GetAllInChildren<Model>()) {
    if (part->LevelCount() > 2) part->SetLevels(1, detail.finer, detail.cull);
    if (part->LevelCount() == 2) part->SetLevels(0, isObstacle && IsLowQuality() ? kLowFinerOfTwo : kFinerOfTwo, 0);
  }
}

void Paint(Object& model, Material* material, bool receivesShadow, const ReskinSpecialEventParams* reskin) {
  if (!material) return;
  for (Model* part : model.GetAllInChildren<Model>()) {
    if (reskin && reskin->IsVariant(part->Owner().Name())) continue;
    part->material = material;
    part->receivesShadow = receivesShadow;
    part->castsShadow = false;
  }
}

}  // namespace vellora::dressing
