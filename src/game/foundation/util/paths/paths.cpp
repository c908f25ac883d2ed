/*
 * Evaluates the curves in the object's own space, from control points that a scene may set. The
 * public methods of the base call these overrides and carry the results into the world.
 */
#include "game/foundation/util/paths/paths.h"

#include "engine/core/binder.h"
#include "game/foundation/util/paths/bezier.h"

namespace vellora::authoring {

void Curve::Bind(Binder& bind) {
  // Taken before the field is read, which may resize the list. The evaluators index fixed
  // positions, so another count must be refused.
  const std::size_t count = points.size();
  bind.Field("points", points);
  if (points.size() != count) bind.Fail("this curve has " + std::to_string(count) + " points");
}

void Curve::Reset() {
  for (float x = 1; Vec3 & point : points) point = {x++, 0, 0};
}

Vec3 BezierQuadratic::LocalPoint(float t) const {
  return Bezier::GetPoint(points.at(0), points.at(1), points.at(2), t);
}

Vec3 BezierQuadratic::LocalVelocity(float t) const {
  return Bezier::GetFirstDerivative(points.at(0), points.at(1), points.at(2), t);
}

Vec3 BezierCurve::LocalPoint(float t) const {
  return Bezier::GetPoint(points.at(0), points.at(1), points.at(2), points.at(3), t);
}

Vec3 BezierCurve::LocalVelocity(float t) const {
  return Bezier::GetFirstDerivative(points.at(0), points.at(1), points.at(2), points.at(3), t);
}

Vec3 PathCurveHelper::LocalPoint(float t) const {
  // The qualified call reaches the cubic part without coming back here. At t = 1.5 the result is
  // halfway from the fourth point to the fifth; beyond 2 it stays at the fifth.
  return t <= 1 ? BezierCurve::LocalPoint(t) : Lerp(points.at(3), points.at(4), t - 1);
}

Vec3 PathCurveHelper::LocalVelocity(float t) const { return t <= 1 ? BezierCurve::LocalVelocity(t) : Vec3(0); }

void Line::Bind(Binder& bind) {
  bind.Field("start", _start);
  bind.Field("end", _end);
}

}  // namespace vellora::authoring
