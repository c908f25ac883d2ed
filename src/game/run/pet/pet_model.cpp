/*
 * Fills a pet's fields through the binder: the animator and the model from siblings, the preview
 * settings from named fields.
 */
#include "game/run/pet/pet_model.h"

#include "engine/core/binder.h"
#include "engine/render/animator.h"
#include "engine/render/model.h"

namespace vellora {

void PetModel::Bind(Binder& bind) {
  bind.Sibling(_anim);
  bind.Sibling(_render);
  bind.Field("previewPosition", Position);
  bind.Field("previewRotation", Rotation);
  bind.Field("previewSpin", SpeedRotate);
  bind.Field("previewMaterials", _listMat);
}

}  // namespace vellora
