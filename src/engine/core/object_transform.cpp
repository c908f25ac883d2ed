/*
 * Keeps local poses and works out world matrices on demand. A changed pose marks the object and
 * its descendants stale, and the next LocalToWorld call rebuilds the matrix, ancestors first.
 * Rotation and WorldScale combine the local values up the tree instead, because a matrix does not
 * show which axes were mirrored.
 */
#include "engine/core/object.h"

namespace vellora {
namespace {

// The same turn as seen through a parent's scale: a mirror reverses the sense of every turn but those within its plane.
Quat Reflected(const Quat& rotation, const Vec3& scale) {
  const Vec3 sign(std::copysign(1.0f, scale.x), std::copysign(1.0f, scale.y), std::copysign(1.0f, scale.z));
  // With scale (-1, 1, 1), x is kept while y and z change sign, so a yaw of 30 becomes -30.
  // Applying it twice restores the rotation, which lets SetRotation undo what Rotation does.
  return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

}  // namespace

void Object::MarkWorldStale() {
  // Nothing below a stale object can be fresh.
  if (std::exchange(_worldStale, true)) return;
  for (Object* child : _children) child->MarkWorldStale();
}

void Object::RefreshWorld() const {
  const Mat4 local = Compose(_position, _rotation, _scale);
  // Asking the parent first keeps the rule that MarkWorldStale stops on: a fresh object has only
  // fresh ancestors.
  _world = _parent ? _parent->LocalToWorld() * local : local;
  _worldStale = false;
  ++_poseVersion;
}

void Object::SetLocalPosition(const Vec3& position) {
  if (std::exchange(_position, position) != position) MarkWorldStale();
}

void Object::SetLocalRotation(const Quat& rotation) {
  _rotation = glm::normalize(rotation);
  MarkWorldStale();
}

void Object::SetLocalScale(const Vec3& scale) {
  if (std::exchange(_scale, scale) != scale) MarkWorldStale();
}

Quat Object::Rotation() const {
  Quat rotation = _rotation;
  for (const Object* above = Parent(); above; above = above->Parent()) {
    // Under a parent with a yaw of 90 and a mirrored x, a local yaw of 30 gives 90 - 30 = 60.
    rotation = above->_rotation * Reflected(rotation, above->_scale);
  }
  return rotation;
}

void Object::SetPosition(const Vec3& position) { SetLocalPosition(Parent() ? _parent->ToLocal(position) : position); }

void Object::SetRotation(const Quat& rotation) {
  SetLocalRotation(Parent() ? Reflected(glm::inverse(_parent->Rotation()) * rotation, _parent->WorldScale())
                            : rotation);
}

Vec3 Object::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

// Two negative scales cancel out: (-1, -1, 1) is a half turn, not a mirror.
bool Object::IsMirrored() const { return glm::determinant(glm::mat3(LocalToWorld())) < 0; }

void Object::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

}  // namespace vellora
