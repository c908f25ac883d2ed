/*
 * Holds a shape's geometry and, while the collider is enabled, the proxy that stands for it in the
 * physics world. The setters go through Reshape, which rebuilds an existing proxy; Bind fills in
 * the geometry directly and leaves the proxy to OnEnabled. Callers reach the proxy through Placed,
 * which refreshes it first.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/binder.h"
#include "engine/physics/world.h"

namespace vellora {
namespace {

std::vector<Vec3> ReadPoints(Binder& bind) {
  std::vector<float> numbers;
  bind.RequiredField("points", numbers);
  // The loop below reads three numbers at a time, so six make two points and seven are refused.
  if (numbers.size() % 3 != 0) bind.Fail("a point takes three numbers");
  std::vector<Vec3> points;
  for (std::size_t i = 0; i < numbers.size(); i += 3) points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
  return points;
}

}  // namespace

Collider::Collider() = default;
// Defined here, where Proxy is a complete type, as destroying the owned proxy requires.
Collider::~Collider() = default;

Collider& Collider::SetBox(Vec3 size, Vec3 centre) {
  // Starting from a fresh Geometry drops the old shape's dimensions. No shape is set here, so this
  // relies on the default being a box.
  Geometry box;
  box.size = size;
  box.centre = centre;
  return Reshape(std::move(box));
}

Collider& Collider::SetSphere(float radius, Vec3 centre) {
  Geometry sphere;
  sphere.shape = Shape::Sphere;
  sphere.radius = radius;
  sphere.centre = centre;
  return Reshape(std::move(sphere));
}

Collider& Collider::SetCapsule(float radius, float height) {
  Geometry capsule;
  capsule.shape = Shape::Capsule;
  capsule.radius = radius;
  capsule.height = height;
  return Reshape(std::move(capsule));
}

Collider& Collider::SetHull(std::vector<Vec3> points) {
  if (points.empty()) throw std::invalid_argument("a hull needs points");
  Geometry hull;
  hull.shape = Shape::Hull;
  hull.points = std::move(points);
  return Reshape(std::move(hull));
}

Collider& Collider::SetMesh(std::vector<Vec3> points, std::vector<int> triangles) {
  // With 4 points, indices 0 to 3 pass and 4 is refused. This has to run before the points are
  // moved away.
  const auto isPoint = [&](int index) { return index >= 0 && index < std::ssize(points); };
  if (triangles.empty() || triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isPoint)) {
    throw std::invalid_argument("a mesh needs triangles, each naming three of its points");
  }
  Geometry mesh;
  mesh.shape = Shape::Mesh;
  mesh.points = std::move(points);
  mesh.triangles = std::move(triangles);
  return Reshape(std::move(mesh));
}

Collider& Collider::SetRadius(float radius) {
  // Spares a running collider the rebuilding of its proxy when nothing changes.
  if (radius == _geometry.radius) return *this;
  _geometry.radius = radius;
  return Reshape(_geometry);
}

Collider& Collider::SetTrigger(bool trigger) {
  _trigger = trigger;
  return Reshape(_geometry);
}

Collider& Collider::Reshape(Geometry geometry) {
  _geometry = std::move(geometry);
  // The proxy is built from this collider, so the geometry must be in place first. The new one is
  // complete before the old one is destroyed, and references from Placed end here.
  if (_proxy) _proxy = std::make_unique<physics::Proxy>(*this);
  return *this;
}

// With an empty list it meets nothing.
bool Collider::Meets(const Object& other) const { return std::ranges::find(_meets, other.Tag()) != _meets.end(); }

void Collider::Bind(Binder& bind) {
  Shape shape = Shape::Box;
  bind.Choice("shape", shape,
              {{"box", Shape::Box},
               {"sphere", Shape::Sphere},
               {"capsule", Shape::Capsule},
               {"hull", Shape::Hull},
               {"mesh", Shape::Mesh}});
  try {
    if (shape == Shape::Hull) SetHull(ReadPoints(bind));
    if (shape == Shape::Mesh) {
      std::vector<int> triangles;
      bind.RequiredField("triangles", triangles);
      SetMesh(ReadPoints(bind), std::move(triangles));
    }
  } catch (const std::invalid_argument& error) {
    bind.Fail(error.what());
  }
  // Box, sphere and capsule skip their setters here, so their shape is set directly.
  _geometry.shape = shape;
  bind.Field("centre", _geometry.centre);
  bind.Field("size", _geometry.size);
  bind.Field("radius", _geometry.radius);
  bind.Field("height", _geometry.height);
  bind.Field("trigger", _trigger);
  bind.Field("meets", _meets);
  // Comes last, so that a proxy made on enabling finds every field already read.
  if (bool enabled = true; bind.Field("enabled", enabled)) SetEnabled(enabled);
}

void Collider::OnEnabled() { _proxy = std::make_unique<physics::Proxy>(*this); }

void Collider::OnDisabled() { _proxy.reset(); }

physics::Proxy& Collider::Placed() const {
  // Callers must make sure that the collider is running, as Body::Sweep does.
  if (!_proxy) throw std::logic_error("the collider of " + Owner().Path() + " is not in the world");
  _proxy->Refresh();
  return *_proxy;
}

}  // namespace vellora
