// The flat geometry of the interface. Everything is y up.
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace vellora::ui {

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};

struct Box {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  // The point at a fraction of the width and the height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Box Inset(Insets by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
  Box Grown(float by) const { return {min - by, max + by}; }
  Box Intersection(Box other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Box Union(Box other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Box&) const = default;
};

// Carries points from one plane to another: the images of the two axes and of the origin.
struct Placement {
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  Vec2 origin{0};

  static Placement From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turned(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    return {turned * scale.x, Vec2(-turned.y, turned.x) * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return right * v.x + up * v.y; }
  Vec2 Apply(Vec2 point) const { return origin + Direction(point); }
  float Area() const { return right.x * up.y - right.y * up.x; }
  float Scale() const { return std::sqrt(std::abs(Area())); }

  // The point that lands on `point`; the origin when the plane has been scaled to nothing.
  Vec2 Undo(Vec2 point) const {
    if (Area() == 0) return Vec2(0);
    const Vec2 v = point - origin;
    return Vec2(v.x * up.y - v.y * up.x, right.x * v.y - right.y * v.x) / Area();
  }

  Box Bounds(Box box) const {
    const Vec2 reach = (glm::abs(right) * box.Size().x + glm::abs(up) * box.Size().y) * 0.5f;
    const Vec2 centre = Apply(box.Centre());
    return {centre - reach, centre + reach};
  }

  // `inner` first, then this.
  Placement operator*(const Placement& inner) const {
    return {Direction(inner.right), Direction(inner.up), Apply(inner.origin)};
  }
};

}  // namespace vellora::ui
