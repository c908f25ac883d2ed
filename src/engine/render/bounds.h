// Boxes along the axes, and the test of one against what a camera sees.
#pragma once

#include <array>
#include <limits>
#include <span>

#include "engine/core/math.h"

namespace vellora {

struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return min.x > max.x; }
  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  void Include(const Vec3& point);
  void Include(const Bounds& other);
  Bounds Transformed(const Mat4& matrix) const;
};

// A rectangle of the screen, from -1 to 1 across and up.
struct ScreenArea {
  Vec2 min{std::numeric_limits<float>::max()};
  Vec2 max{std::numeric_limits<float>::lowest()};

  bool Empty() const { return min.x >= max.x || min.y >= max.y; }
  float Size() const { return Empty() ? 0.0f : (max.x - min.x) * (max.y - min.y); }
  void Include(const ScreenArea& other);
  ScreenArea Intersection(const ScreenArea& other) const;
};

// A rectangle around where the part of the bounds that lies on the inner side of all the planes shows; the inner
// side of a plane (a, b, c, d) holds the points where ax + by + cz + d >= 0.
ScreenArea AreaOnScreen(const Bounds& bounds, std::span<const Vec4> planes, const Mat4& viewProjection);

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace vellora
