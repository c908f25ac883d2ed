// Scatters copies of one template around an upright circle, once.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace vellora {

class CircleSpawner : public Component {
 public:
  // Angle 0 is straight above the centre.
  static Vec3 SpawnCirclePos(const Vec3& centre, float radius, float degrees);

  void Bind(Binder& bind) override;
  void OnStarted() override;

  void SpawnCircle(const Vec3& centre, float radius, int count) const;

 private:
  std::string ObjectSpawn;
  int _point_num = 0;
  float _radius = 0.0f;
  Vec2 _random_size{1.0f};
  Vec2 _random_pos{0.0f};
};

}  // namespace vellora
