/*
 * Keeps the library's world in step with the game's colliders and answers questions of nearness
 * for the bodies. Each proxy lists itself with the one world when built, and gets its shape at its
 * first refresh. Free-standing proxies are then entered in the library's world, while those
 * carried by a body stay out of it and can only be measured against others. A search goes from
 * coarse to fine: Near picks colliders by their bounds, and Measure finds the closest contact of
 * one pair.
 */
#include "engine/physics/world.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace vellora::physics {
namespace {

std::uint64_t NextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

// The three bits of the index pick the sides. Corner 5 is 101 in binary, so for size (6, 1, 20) it
// is (3, -0.5, 10).
std::vector<Vec3> BoxCorners(Vec3 size) {
  std::vector<Vec3> corners;
  corners.reserve(8);
  for (int corner = 0; corner < 8; ++corner)
    corners.push_back(size * (Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f));
  return corners;
}

// The margin rounds the hull outwards, which BuildShape uses to make capsules. Bounds are worked
// out once at the end instead of at each point.
std::unique_ptr<btCollisionShape> Hull(const std::vector<Vec3>& points, const glm::mat3& basis, float rounding) {
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(rounding);
  for (const Vec3& point : points) hull->addPoint(ToBt(basis * point), false);
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace

Proxy::Proxy(Collider& owner) : collider(owner), serial(NextSerial()), carrier(owner.Owner().GetInParent<Body>()) {
  object.setUserPointer(this);
  World::Get().proxies.push_back(this);
}

Proxy::~Proxy() {
  World& world = World::Get();
  // There is a handle only while the object is in the library's world, so a carried or not yet
  // refreshed proxy skips this.
  if (object.getBroadphaseHandle()) world.Dynamics().removeCollisionObject(&object);
  std::erase(world.proxies, this);
}

void Proxy::Refresh() {
  const Object& owner = collider.Owner();
  // The stored version starts out empty, so the first call always goes through and builds the
  // shape.
  if (_poseVersion == owner.PoseVersion()) return;
  _poseVersion = owner.PoseVersion();

  btDiscreteDynamicsWorld& dynamics = World::Get().Dynamics();
  if (const glm::mat3 basis(owner.LocalToWorld()); !_shape || basis != _basis) {
    // Taking the object out drops the contacts kept for the old shape. With its handle gone, it is
    // added again below.
    if (object.getBroadphaseHandle()) dynamics.removeCollisionObject(&object);
    _basis = basis;
    BuildShape();
  }
  MoveTo(owner.Position());
  // A carried collider stays out of the broadphase, so rays and Near do not find it.
  if (carrier) return;

  if (object.getBroadphaseHandle()) {
    // The world does not refresh the bounds of sleeping objects by itself, so a collider that
    // moved must ask for it.
    dynamics.updateSingleAabb(&object);
  } else if (collider.IsTrigger()) {
    // A mask of 0 pairs it with nothing in the library's step, yet rays and Near still reach it.
    dynamics.addCollisionObject(&object, kTrigger, 0);
  } else {
    dynamics.addCollisionObject(&object, kSolid, kLimb);
  }
}

void Proxy::MoveTo(Vec3 position, Vec3 shift) {
  // The library's transform keeps its identity rotation, so the centre has to be turned and scaled
  // here.
  object.getWorldTransform().setOrigin(ToBt(position) + ToBt(shift) + ToBt(_basis * collider.Form().centre));
}

// Needs a shape, so Refresh must have run once.
void Proxy::Bounds(btVector3& min, btVector3& max) const { _shape->getAabb(object.getWorldTransform(), min, max); }

void Proxy::BuildShape() {
  const Collider::Geometry& form = collider.Form();
  // A rounding is the same in all directions, so the largest scale wins: radius 0.5 under a scale
  // of (1, 2, 1) becomes 1.
  const float largestScale = std::max({glm::length(_basis[0]), glm::length(_basis[1]), glm::length(_basis[2])});
  switch (form.shape) {
    case Collider::Shape::Box:
      _shape = Hull(BoxCorners(form.size), _basis, 0);
      break;
    case Collider::Shape::Sphere:
      _shape = std::make_unique<btSphereShape>(form.radius * largestScale);
      break;
    case Collider::Shape::Capsule: {
      // Two points wrapped in a margin make the capsule. Height 2 and radius 0.5 put them at 0.5
      // and -0.5, and the margin brings the tips to 1 and -1. If the height is less than twice the
      // radius, the points meet and a sphere is left.
      const Vec3 end = kUp * std::max(0.0f, form.height / 2 - form.radius);
      _shape = Hull({end, -end}, _basis, form.radius * largestScale);
      break;
    }
    case Collider::Shape::Hull:
      _shape = Hull(form.points, _basis, 0);
      break;
    case Collider::Shape::Mesh: {
      const auto corner = [&](std::size_t i) { return ToBt(_basis * form.points[form.triangles[i]]); };
      // The old shape reads the old triangles, so it goes first.
      _shape.reset();
      _triangles = std::make_unique<btTriangleMesh>();
      for (std::size_t i = 0; i < form.triangles.size(); i += 3)
        _triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
      _shape = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), false);
      break;
    }
  }
  object.setCollisionShape(_shape.get());
  // Asleep, so that the library's step passes over its bounds.
  object.setActivationState(ISLAND_SLEEPING);
}

// Never destroyed, since objects that outlive main still hold colliders.
World& World::Get() {
  static World& world = *new World;
  return world;
}

// One moving body meets only a few colliders at a time. The pools grow from the heap should they run out.
btDefaultCollisionConstructionInfo World::Pools() {
  constexpr int kPooled = 256;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooled;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
  return info;
}

World::World() {
  _dynamics.setGravity({0, -Physics::kGravity, 0});
  _dynamics.setForceUpdateAllAabbs(false);
}

void World::Refresh() {
  for (Proxy* proxy : proxies) {
    if (!proxy->carrier) proxy->Refresh();
  }
}

std::vector<Collider*> World::Near(const Proxy& proxy, float reach) {
  struct Gather : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* handle) override {
      // Limbs share the broadphase but have no proxy to return.
      if (handle->m_collisionFilterGroup != kLimb)
        found.push_back(&ProxyOf(*static_cast<btCollisionObject*>(handle->m_clientObject)));
      return true;
    }
    std::vector<const Proxy*> found;
  } gather;

  btVector3 min, max;
  proxy.Bounds(min, max);
  const btVector3 margin(reach, reach, reach);
  _broadphase.aabbTest(min - margin, max + margin, gather);

  // The broadphase answers in the order of its tree, so sorting by serial makes the result follow
  // the order of creation.
  std::ranges::sort(gather.found, {}, &Proxy::serial);
  std::vector<Collider*> colliders;
  colliders.reserve(gather.found.size());
  for (const Proxy* found : gather.found) colliders.push_back(&found->collider);
  return colliders;
}

std::optional<Separation> World::Measure(Proxy& first, Proxy& second, float within) {
  struct Closest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      const auto distance = static_cast<float>(contact.getDistance());
      // Of several contacts the smallest distance stays: -0.02 beats 0.01, so the deepest overlap
      // wins.
      if (distance > m_closestDistanceThreshold || (best && best->distance <= distance)) return 0;
      // The library may hand the pair over the other way round.
      const bool swapped = a->getCollisionObject() != first;
      const Vec3 normal = FromBt(contact.m_normalWorldOnB);
      // Either way round, the point lies on the second collider and the normal points to the
      // first.
      best = {FromBt(swapped ? contact.m_positionWorldOnA : contact.m_positionWorldOnB), swapped ? -normal : normal,
              distance};
      return 0;
    }
    const btCollisionObject* first = nullptr;
    std::optional<Separation> best;
  } closest;

  closest.first = &first.object;
  closest.m_closestDistanceThreshold = within;
  _dynamics.contactPairTest(&first.object, &second.object, closest);
  return closest.best;
}

}  // namespace vellora::physics
