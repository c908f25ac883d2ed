// The collision library's side of the physics. Only this folder's sources include it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider.h"

namespace vellora {
class Body;
}

namespace vellora::physics {

enum Group { kSolid = 1, kTrigger = 2, kLimb = 4 };

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat FromBt(const btQuaternion& q) { return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z())); }

// A running collider as the world holds it. Rotation, scale and mirroring are baked into the shape, so that the
// library sees nothing but a translation.
class Proxy {
 public:
  explicit Proxy(Collider& collider);
  Proxy(const Proxy&) = delete;
  Proxy& operator=(const Proxy&) = delete;
  ~Proxy();

  // Catches up with the collider's object.
  void Refresh();
  // For a collider that travels with a body: where it is part of the way through a step.
  void MoveTo(Vec3 position, Vec3 shift = Vec3(0));
  void Bounds(btVector3& min, btVector3& max) const;

  Collider& collider;
  btCollisionObject object;
  const std::uint64_t serial;  // orders colliders the same way in every game
  const Ref<Body> carrier;     // the body that it travels with, if any

 private:
  void BuildShape();

  std::unique_ptr<btTriangleMesh> _triangles;
  std::unique_ptr<btCollisionShape> _shape;
  glm::mat3 _basis{0};
  std::optional<std::uint32_t> _poseVersion;
};

struct Separation {
  Vec3 point;
  Vec3 normal;     // from the second collider towards the first
  float distance;  // negative when they overlap
};

class World {
 public:
  static World& Get();

  void Refresh();
  // The free-standing colliders whose bounds come within `reach` of the proxy's.
  std::vector<Collider*> Near(const Proxy& proxy, float reach);
  // Nothing when the two are further apart than `within`.
  std::optional<Separation> Measure(Proxy& first, Proxy& second, float within);

  btDiscreteDynamicsWorld& Dynamics() { return _dynamics; }

  std::vector<Proxy*> proxies;
  std::vector<Ref<Body>> bodies;
  int looseRagdolls = 0;

 private:
  World();
  static btDefaultCollisionConstructionInfo Pools();

  btDefaultCollisionConfiguration _configuration{Pools()};
  btCollisionDispatcher _dispatcher{&_configuration};
  btDbvtBroadphase _broadphase;
  btSequentialImpulseConstraintSolver _solver;
  btDiscreteDynamicsWorld _dynamics{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

inline Proxy& ProxyOf(const btCollisionObject& object) { return *static_cast<Proxy*>(object.getUserPointer()); }

}  // namespace vellora::physics
