// Components that only mark a place or hold a value for the road.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace vellora {

// Where a tile wants a jump hint.
class HighJumpHint : public Component {};

class Obstacle : public Component {};

// A jump pad.
class JumpObstacle : public Component {
 public:
  void Bind(Binder& bind) override;
  Vec3 GetForce() const;

  Vec3 _pointForce{0, 1, 0};
  float _forceSpeed = 800;
};

class RoadModelConvert : public Component {
 public:
  void Bind(Binder& bind) override;

  std::vector<Ref<Object>> _objects;
};

class PooledObject : public Component {
 public:
  enum class TYPE_POOL { NONE, ROAD, OBSTACLE, DECOR };

  void Bind(Binder& bind) override;

  TYPE_POOL type = TYPE_POOL::NONE;
};

}  // namespace vellora
