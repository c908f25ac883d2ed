// Boxes along the axes, and the test of one against what a camera sees.
#pragma once

#include <array>
#include <limits>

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

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace vellora
