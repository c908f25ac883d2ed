#include "engine/render/billboard.h"

#include "engine/core/binder.h"
#include "engine/render/catalogue.h"
#include "engine/render/passes/quad_batch.h"
#include "engine/render/sprite.h"

namespace vellora {

void Billboard::Bind(Binder& bind) {
  ReadAsset(bind, "sprite", sprite, Sprite::Get);
  ReadAsset(bind, "material", material, Material::Find);
  ReadBlend(bind, blend);
  bind.Field("colour", colour);
  bind.Field("size", size);
  bind.Field("fog", fog);
  bind.Field("celestial", celestial);
  bind.Choice("facing", facing,
              {{"camera", Facing::Camera},
               {"upright", Facing::Upright},
               {"object", Facing::Object},
               {"ground", Facing::Ground}});
  // The sun and the moon rise some time after the sky is built: their pictures are read now, while it is, and not
  // in the frame in which they first show.
  if (celestial && sprite) QuadBatch::PictureOf(sprite);
}

void Billboard::AddQuads(QuadBatch& batch) const {
  const Mat4& toWorld = Owner().LocalToWorld();
  const Vec3 centre = toWorld[3];
  Vec3 right = toWorld[0];
  Vec3 up = toWorld[facing == Facing::Ground ? 2 : 1];
  if (facing == Facing::Camera) {
    right = batch.Right() * glm::length(right);
    up = batch.Up() * glm::length(up);
  } else if (facing == Facing::Upright) {
    right = Normalised(glm::cross(batch.TowardsEye(centre), up)) * glm::length(right);
  }

  Colour shown = material ? colour * material->colour : colour;
  if (fog && !celestial) shown.a *= batch.Clearness(centre);
  batch.Add(QuadBatch::PictureOf(sprite), centre, right * (size.x / 2), up * (size.y / 2), shown, blend);
}

}  // namespace vellora
