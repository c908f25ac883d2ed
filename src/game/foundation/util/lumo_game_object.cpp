/*
 * Looks up an object's common components once, at creation, and keeps references to them for
 * derived classes.
 */
#include "game/foundation/util/lumo_game_object.h"

#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/billboard.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/ui/rect.h"

namespace vellora {

// An override has to call this one, or the references stay empty. Components added later are not
// picked up.
void LumoGameObject::OnCreated() {
  C_Transform = Owner();
  C_RectTransform = Owner().Get<ui::Rect>();
  C_SpriteRenderer = Owner().Get<Billboard>();
  C_Render = Owner().Get<Model>();
  C_Animator = Owner().Get<Animator>();
  C_Collider = Owner().Get<Collider>();
  C_ParticleSystem = Owner().Get<Particles>();
}

}  // namespace vellora
