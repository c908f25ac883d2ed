// The physical world as a whole: its step, and rays through it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vellora {

class Object;

struct RayHit {
  Ref<Object> object;
  Vec3 point;
  Vec3 normal;
  float distance;
};

namespace Physics {

inline constexpr float kGravity = 9.81f;

// Rays pass through bodies and what travels with them, and through a collider that they start inside.
// The nearest solid.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance);
// Solids and triggers, nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float distance);

// For the frame loop: BeginStep, the step hooks and Step for each step that is due, then EndSteps.
void BeginStep();
void Step(float seconds);
void EndSteps(float blend);

}  // namespace Physics

void RegisterPhysicsTypes();

}  // namespace vellora
