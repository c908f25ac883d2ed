/*
 * Casts rays through the collision world and drives the physics part of each frame. Both public
 * rays share one helper and differ in the collider groups they ask for. A step brings the
 * free-standing colliders up to date, simulates the bodies one by one, steps the library's own
 * world if a ragdoll is loose, and lets the bodies report last. The calls around the steps let
 * bodies show themselves at the last step or between two.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/component_types.h"
#include "engine/physics/body.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/world.h"

namespace vellora {
namespace {

using physics::FromBt;
using physics::ToBt;
using physics::World;

// Limbs are thin and fast, so they take shorter steps than the rest.
constexpr int kRagdollSubSteps = 3;

std::vector<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance, int groups) {
  struct Hits : btCollisionWorld::AllHitsRayResultCallback {
    using AllHitsRayResultCallback::AllHitsRayResultCallback;
    // Solids and triggers are added with masks that leave rays out, so the library's usual two-way
    // test would drop them all. Here the collider's group alone decides.
    bool needsCollision(btBroadphaseProxy* handle) const override {
      return handle->m_collisionFilterGroup & m_collisionFilterMask;
    }
  };

  const Vec3 reach = Normalised(direction) * distance;
  if (reach == Vec3(0)) return {};
  Hits found(ToBt(origin), ToBt(origin) + ToBt(reach));
  found.m_collisionFilterMask = groups;
  World::Get().Refresh();
  World::Get().Dynamics().rayTest(found.m_rayFromWorld, found.m_rayToWorld, found);

  std::vector<RayHit> hits;
  for (int i = 0; i < found.m_collisionObjects.size(); ++i) {
    // Limbs have no proxy behind their user pointer, so `groups` must not include kLimb.
    Object& object = physics::ProxyOf(*found.m_collisionObjects[i]).collider.Owner();
    if (object.IsDoomed()) continue;
    // The hit fraction is of the whole reach: 0.25 along a ray of 20 gives a distance of 5.
    hits.push_back({object, FromBt(found.m_hitPointWorld[i]), FromBt(found.m_hitNormalWorld[i]),
                    distance * static_cast<float>(found.m_hitFractions[i])});
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

// Over a copy, since what is called may add and remove bodies.
void ForEachBody(const auto& call) {
  for (const Ref<Body>& body : std::vector(World::Get().bodies)) {
    // Tested just before each call, since an earlier call may have stopped a body that is still in
    // the copy.
    if (body && body->IsRunning()) call(*body);
  }
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance) {
  const std::vector<RayHit> hits = CastRay(origin, direction, distance, physics::kSolid);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float distance) {
  return CastRay(origin, direction, distance, physics::kSolid | physics::kTrigger);
}

void Physics::BeginStep() {
  ForEachBody([](Body& body) { body.ShowLastStep(); });
}

void Physics::Step(float seconds) {
  World& world = World::Get();
  world.Refresh();
  ForEachBody([seconds](Body& body) { body.Simulate(seconds); });
  if (world.looseRagdolls > 0) {
    // With 0 as its limit of substeps the library advances by exactly the time given and saves
    // none up: a step of 0.03 becomes three of 0.01.
    for (int i = 0; i < kRagdollSubSteps; ++i) world.Dynamics().stepSimulation(seconds / kRagdollSubSteps, 0);
  }
  ForEachBody([](Body& body) { body.Report(); });
}

void Physics::EndSteps(float blend) {
  ForEachBody([blend](Body& body) { body.ShowBetweenSteps(blend); });
}

void RegisterPhysicsTypes() {
  ComponentTypes::Add<Body>("Body");
  ComponentTypes::Add<Collider>("Collider");
  ComponentTypes::Add<Ragdoll>("Ragdoll");
  ComponentTypes::AddElement("Collider", {"Collider"});
}

}  // namespace vellora
