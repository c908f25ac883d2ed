// Setters for one component of an object's position, scale or rotation.
#pragma once

#include <cmath>

#include "engine/core/object.h"

namespace vellora::ExtensionHelper {

/// `whole` with one of its x, y, z replaced.
template <class T>
T With(T whole, float T::*part, float value) {
  // `whole` is a copy, so the caller's value is untouched: (1, 2, 3) with y set to 9 returns (1,
  // 9, 3).
  whole.*part = value;
  return whole;
}

// clang-format off
inline void SetPositionX(Object& o, float x) { o.SetPosition(With(o.Position(), &Vec3::x, x)); }
// Every setter here reads the full value, swaps one part and writes all of it back. Two calls in a
// row therefore make two full writes, and the second builds on what the first stored.
inline void SetPositionY(Object& o, float y) { o.SetPosition(With(o.Position(), &Vec3::y, y)); }
inline void SetPositionZ(Object& o, float z) { o.SetPosition(With(o.Position(), &Vec3::z, z)); }
// The read and the write must use the same space. Reading the world position and writing the local
// one would shift the other two axes under a moved parent.
inline void SetLocalPositionX(Object& o, float x) { o.SetLocalPosition(With(o.LocalPosition(), &Vec3::x, x)); }
inline void SetLocalPositionY(Object& o, float y) { o.SetLocalPosition(With(o.LocalPosition(), &Vec3::y, y)); }
inline void SetLocalPositionZ(Object& o, float z) { o.SetLocalPosition(With(o.LocalPosition(), &Vec3::z, z)); }
inline void SetLocalScaleX(Object& o, float x) { o.SetLocalScale(With(o.LocalScale(), &Vec3::x, x)); }
inline void SetLocalScaleY(Object& o, float y) { o.SetLocalScale(With(o.LocalScale(), &Vec3::y, y)); }
inline void SetLocalScaleZ(Object& o, float z) { o.SetLocalScale(With(o.LocalScale(), &Vec3::z, z)); }
inline void SetEulerX(Object& o, float x) { o.SetEuler(With(o.Euler(), &Vec3::x, x)); }
inline void SetEulerY(Object& o, float y) { o.SetEuler(With(o.Euler(), &Vec3::y, y)); }
inline void SetEulerZ(Object& o, float z) { o.SetEuler(With(o.Euler(), &Vec3::z, z)); }
// These write the quaternion itself, not an angle.
inline void SetRotationX(Object& o, float x) { o.SetRotation(With(o.Rotation(), &Quat::x, x)); }
// The other three parts, w included, keep their values, so the argument has to fit them as part of
// one unit quaternion.
inline void SetRotationY(Object& o, float y) { o.SetRotation(With(o.Rotation(), &Quat::y, y)); }
inline void SetRotationZ(Object& o, float z) { o.SetRotation(With(o.Rotation(), &Quat::z, z)); }
inline void SetLocalRotationX(Object& o, float x) { o.SetLocalRotation(With(o.LocalRotation(), &Quat::x, x)); }
inline void SetLocalRotationY(Object& o, float y) { o.SetLocalRotation(With(o.LocalRotation(), &Quat::y, y)); }
inline void SetLocalRotationZ(Object& o, float z) { o.SetLocalRotation(With(o.LocalRotation(), &Quat::z, z)); }
// clang-format on

/// Mirrors the object to face left when `directionX` is negative.
inline void FlipFollowClientDirection(Object& object, float directionX, const Vec3& worldScale) {
  // The absolute value drops the mirroring left by an earlier call, so facing left twice does not
  // turn the object back. With a local x scale of -2 and worldScale.x of 1 the width is 2.
  // worldScale.x multiplies the current width on each call, so 1 keeps it steady.
  const float width = worldScale.x * std::abs(object.LocalScale().x);
  // A direction of 0 faces right.
  SetLocalScaleX(object, directionX < 0 ? -width : width);
}

}  // namespace vellora::ExtensionHelper
