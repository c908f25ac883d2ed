/*
 * Reads the authored values of the road's small marker components, and works out a jump pad's
 * push.
 */
#include "game/run/road/road_markers.h"

#include "engine/core/binder.h"

namespace vellora {

void JumpObstacle::Bind(Binder& bind) {
  bind.Field("direction", _pointForce);
  bind.Field("force", _forceSpeed);
}

Vec3 JumpObstacle::GetForce() const {
  const float length = glm::length(_pointForce);
  // Only the direction counts, not its length: (0, 2, 0) with a force of 800 gives (0, 800, 0).
  // The check avoids dividing by zero.
  return length > 1e-5f ? _pointForce / length * _forceSpeed : Vec3(0);
}

void RoadModelConvert::Bind(Binder& bind) { bind.Children("objects", _objects); }

void PooledObject::Bind(Binder& bind) {
  using enum TYPE_POOL;
  bind.Choice("pool", type, {{"none", NONE}, {"road", ROAD}, {"obstacle", OBSTACLE}, {"decor", DECOR}});
}

}  // namespace vellora
