#include "engine/render/bounds.h"

#include <algorithm>
#include <vector>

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

void ScreenArea::Include(const ScreenArea& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

ScreenArea ScreenArea::Intersection(const ScreenArea& other) const {
  return {glm::max(min, other.min), glm::min(max, other.max)};
}

namespace {

using Polygon = std::vector<Vec3>;

float Side(const Vec4& plane, const Vec3& point) { return glm::dot(Vec3(plane), point) + plane.w; }

// What is left of a convex polygon on the inner side of the plane.
Polygon Clipped(const Polygon& polygon, const Vec4& plane) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec3& from = polygon[i];
    const Vec3& to = polygon[(i + 1) % polygon.size()];
    const float fromSide = Side(plane, from);
    const float toSide = Side(plane, to);
    if (fromSide >= 0.0f) kept.push_back(from);
    if ((fromSide >= 0.0f) != (toSide >= 0.0f)) kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
  }
  return kept;
}

// A square in the plane, around the point of it nearest the centre, that reaches past a ball of that radius.
Polygon SquareIn(const Vec4& plane, const Vec3& centre, float radius) {
  const Vec3 normal = glm::normalize(Vec3(plane));
  const Vec3 middle = centre - normal * Side(plane, centre) / glm::length(Vec3(plane));
  const Vec3 across = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight)) * 2.0f * radius;
  const Vec3 along = glm::cross(normal, across);
  return {middle - across - along, middle + across - along, middle + across + along, middle - across + along};
}

}  // namespace

// Each corner of the part that is left lies where three of the box's sides, the planes and the screen's near plane
// meet, and so on a face of the box or in one of the planes: those faces, clipped by all of them, hold every corner.
ScreenArea AreaOnScreen(const Bounds& bounds, std::span<const Vec4> planes, const Mat4& viewProjection) {
  ScreenArea area;
  if (bounds.Empty()) return area;
  const Mat4 rows = glm::transpose(viewProjection);
  std::vector<Vec4> sides{rows[3] + rows[2]};
  for (int axis = 0; axis < 3; ++axis) {
    sides.emplace_back(Vec3(glm::equal(glm::ivec3(axis), glm::ivec3(0, 1, 2))), -bounds.min[axis]);
    sides.emplace_back(-Vec3(glm::equal(glm::ivec3(axis), glm::ivec3(0, 1, 2))), bounds.max[axis]);
  }
  sides.insert(sides.end(), planes.begin(), planes.end());

  const Vec3& a = bounds.min;
  const Vec3& b = bounds.max;
  std::vector<Polygon> faces{{{a.x, a.y, a.z}, {a.x, b.y, a.z}, {a.x, b.y, b.z}, {a.x, a.y, b.z}},
                             {{b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, {b.x, a.y, b.z}},
                             {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}},
                             {{a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}},
                             {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z}},
                             {{a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}}};
  const float radius = glm::length(bounds.Size());
  for (const Vec4& plane : planes) faces.push_back(SquareIn(plane, bounds.Centre(), radius));

  for (Polygon face : faces) {
    for (const Vec4& side : sides) face = Clipped(face, side);
    for (const Vec3& corner : face) {
      const Vec4 clip = viewProjection * Vec4(corner, 1.0f);
      const Vec2 onScreen = Vec2(clip) / std::max(clip.w, 1e-6f);
      area.Include({onScreen, onScreen});
    }
  }
  return area.Intersection({Vec2(-1.0f), Vec2(1.0f)});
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
