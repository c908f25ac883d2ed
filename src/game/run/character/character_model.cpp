/*
 * Connects a character's model to its animator, ragdoll, bones, sounds and preview settings, and
 * shows or hides all its collected render models together.
 */
#include "game/run/character/character_model.h"

#include "engine/audio/sound_clip.h"
#include "engine/core/binder.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/animator.h"
#include "engine/render/model.h"

namespace vellora {

// It comes after the Model, which makes the bones.
void CharacterModel::Bind(Binder& bind) {
  bind.Sibling(_animator);
  bind.Sibling(_ragdoll);
  bind.Child("hip", _hip);
  bind.Child("footL", _leftFoot);
  bind.Child("footR", _rightFoot);
  // Collected once, at binding, so a model attached later isn't covered by SetVisible until it is
  // added to ListRender.
  for (Model* model : Owner().GetAllInChildren<Model>()) ListRender.emplace_back(model);

  bind.Field("jumpSound", JumpAudio);
  bind.Field("landSound", LandAudio);
  bind.Field("stepSound", FootStepAudio);
  bind.Field("hitSound", HitAudio);
  bind.Field("previewPosition", Position);
  bind.Field("previewRotation", Rotation);
  bind.Field("previewSpin", SpeedRotate);
  bind.Field("previewMaterial", MaterialHud);
}

void CharacterModel::SetVisible(bool visible) {
  // Sets the render flag alone; the object itself stays active.
  for (const Ref<Model>& model : ListRender) model->visible = visible;
}

}  // namespace vellora
