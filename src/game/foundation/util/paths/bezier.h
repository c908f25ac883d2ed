// Quadratic and cubic Bezier curves. `t` is clamped to 0..1, except by the quadratic's derivative.
#pragma once

#include "engine/core/math.h"

namespace vellora::Bezier {

inline Vec3 GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
  return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

inline Vec3 GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
  return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

inline Vec3 GetPoint(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  return Lerp(GetPoint(p0, p1, p2, t), GetPoint(p1, p2, p3, t), t);
}

inline Vec3 GetFirstDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  return 3.0f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

}  // namespace vellora::Bezier
