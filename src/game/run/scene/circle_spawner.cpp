/*
 * Places copies of a template at equal steps around a circle in the XY plane when the component
 * starts. SpawnCircle takes each point from SpawnCirclePos, then gives the copy a random size,
 * shift and rotation.
 */
#include "game/run/scene/circle_spawner.h"

#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"

namespace vellora {
namespace {

// Builds a unit quaternion from three random numbers. The squared radii add up to 1, for example
// 0.75 and 0.25 for a split of 0.25, so no normalising is needed.
Quat RandomRotation() {
  const float split = Random::Value();
  const Vec2 radii = glm::sqrt(Vec2(1.0f - split, split));
  const Vec2 angles{Random::Range(0.0f, 2 * kPi), Random::Range(0.0f, 2 * kPi)};
  const Vec2 sines = radii * glm::sin(angles);
  const Vec2 cosines = radii * glm::cos(angles);
  return {cosines.y, sines.x, cosines.x, sines.y};
}

}  // namespace

Vec3 CircleSpawner::SpawnCirclePos(const Vec3& centre, float radius, float degrees) {
  const float angle = degrees * kDegreesToRadians;
  return centre + Vec3(std::sin(angle), std::cos(angle), 0.0f) * radius;
}

void CircleSpawner::Bind(Binder& bind) {
  bind.RequiredField("ObjectSpawn", ObjectSpawn);
  bind.Field("points", _point_num);
  bind.Field("radius", _radius);
  bind.Field("randomSize", _random_size);
  bind.Field("randomPosition", _random_pos);
}

void CircleSpawner::OnStarted() { SpawnCircle(Vec3(0.0f), _radius, _point_num); }

void CircleSpawner::SpawnCircle(const Vec3& centre, float radius, int count) const {
  for (int i = 0; i < count; ++i) {
    // Eight points give steps of 45 degrees, the last at 315. A count of 0 never reaches the
    // division.
    const int wholeDegrees = 360 / count * i;
    const float size = Random::Range(_random_size.x, _random_size.y);
    const float jitter = Random::Range(_random_pos.x, _random_pos.y);
    const Vec3 point = SpawnCirclePos(centre, radius, static_cast<float>(wholeDegrees)) + jitter;
    Templates::Spawn(ObjectSpawn, point, RandomRotation()).SetLocalScale(size);
  }
}

}  // namespace vellora
