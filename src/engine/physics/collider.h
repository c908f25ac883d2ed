// A shape that bodies stand on or bump into, or, as a trigger, only pass through.
//
//   <Collider shape="box" size="6 1 20" centre="0 -1.5 10" tag="Ground"/>
//   <Object component="Collider" shape="sphere" radius="2" trigger="true"/>
//
// A capsule has a radius and a height, a hull has points="x y z  x y z ...", and a mesh has triangles="i j k ..." as
// well. The shape follows its object through any rotation and scale, a negative one included.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

namespace physics {
class Proxy;
}

class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule, Hull, Mesh };

  struct Geometry {
    Shape shape = Shape::Box;
    Vec3 centre{0};
    Vec3 size{1};
    float radius = 0.5f;
    float height = 2;  // from tip to tip, along y
    std::vector<Vec3> points;
    std::vector<int> triangles;
  };

  Collider();
  ~Collider() override;

  Collider& SetBox(Vec3 size, Vec3 centre = Vec3(0));
  Collider& SetSphere(float radius, Vec3 centre = Vec3(0));
  Collider& SetCapsule(float radius, float height);
  // These two throw std::invalid_argument when there is no point, or a triangle names a point that is not there.
  Collider& SetHull(std::vector<Vec3> points);
  Collider& SetMesh(std::vector<Vec3> points, std::vector<int> triangles);
  Collider& SetRadius(float radius);
  Collider& SetTrigger(bool trigger);

  const Geometry& Form() const { return _geometry; }
  float Radius() const { return _geometry.radius; }
  bool IsTrigger() const { return _trigger; }
  // A trigger that travels with a body meets only the tags it lists as meets="coin gem".
  bool Meets(const Object& other) const;

  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void OnDisabled() override;

  // For the rest of the physics: this collider in the world, up to date. Only while it is running.
  physics::Proxy& Placed() const;

 private:
  Collider& Reshape(Geometry geometry);

  Geometry _geometry;
  bool _trigger = false;
  std::vector<std::string> _meets;
  std::unique_ptr<physics::Proxy> _proxy;
};

}  // namespace vellora
