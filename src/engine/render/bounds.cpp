#include "engine/render/bounds.h"

#include <algorithm>

namespace vellora {

void Bounds::Include(const Vec3& point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 centre = matrix * Vec4(Centre(), 1.0f);
  const Vec3 half = Size() * 0.5f;
  const Vec3 reach =
      glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
  return {centre - reach, centre + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (size_t axis = 0; axis < 3; ++axis) {
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vec4 centre(bounds.Centre(), 1.0f);
  const Vec3 half = bounds.Size() * 0.5f;
  return std::ranges::all_of(
      _planes, [&](const Vec4& plane) { return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
}

}  // namespace vellora
