// A place on a road that is being laid out, at the height of the runner's centre.
#pragma once

#include "engine/core/math.h"

namespace vellora::bake::roads {

struct Spot {
  Vec3 Forward() const { return {std::sin(yaw * kDegreesToRadians), 0, std::cos(yaw * kDegreesToRadians)}; }
  Vec3 Right() const { return {Forward().z, 0, -Forward().x}; }

  // In its own axes.
  Spot Moved(float x, float y, float z) const {
    return {position + Right() * x + kUp * y + Forward() * z, yaw, distance + z, lateral + x};
  }
  Spot Ahead(float z) const { return Moved(0, 0, z); }
  Spot Aside(float x) const { return Moved(x, 0, 0); }
  Spot OnGround() const { return Moved(0, -1, 0); }
  Spot Facing(float turn) const { return {position, yaw + turn, distance, lateral}; }
  // Further along a bend; positive degrees go right.
  Spot Around(float radius, float degrees) const {
    const float toCentre = std::copysign(radius, degrees);
    Spot end = Aside(toCentre).Facing(degrees).Aside(-toCentre);
    end.distance += radius * std::abs(degrees) * kDegreesToRadians;
    return end;
  }

  Vec3 position{0};  // in the tile
  float yaw = 0;
  // The same as if the road had no bends.
  float distance = 0;
  float lateral = 0;
};

}  // namespace vellora::bake::roads
