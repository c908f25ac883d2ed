// Paths for laying out scenes. Their control points are in the object's own space; their answers, in the world's.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace vellora::authoring {

/// A curve with a fixed number of control points: points="0 0 0; 1 2 0; 4 0 0".
class Curve : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Lines the points up along x, one unit apart.
  void Reset();

  Vec3 GetPoint(float t) const { return Owner().ToWorld(LocalPoint(t)); }
  Vec3 GetVelocity(float t) const { return Owner().ToWorld(LocalVelocity(t)) - Owner().Position(); }
  Vec3 GetDirection(float t) const { return Normalised(GetVelocity(t)); }

  std::vector<Vec3> points;

 protected:
  explicit Curve(int pointCount) : points(pointCount) { Reset(); }

  virtual Vec3 LocalPoint(float t) const = 0;
  virtual Vec3 LocalVelocity(float t) const = 0;
};

class BezierQuadratic : public Curve {
 public:
  BezierQuadratic() : Curve(3) {}

 protected:
  Vec3 LocalPoint(float t) const override;
  Vec3 LocalVelocity(float t) const override;
};

class BezierCurve : public Curve {
 public:
  BezierCurve() : Curve(4) {}

 protected:
  using Curve::Curve;

  Vec3 LocalPoint(float t) const override;
  Vec3 LocalVelocity(float t) const override;
};

/// A cubic curve as t goes to 1, then a straight run to a fifth point as it goes to 2.
class PathCurveHelper : public BezierCurve {
 public:
  PathCurveHelper() : BezierCurve(5) {}

  Vec3 _circleCenter{0};

 protected:
  Vec3 LocalPoint(float t) const override;
  Vec3 LocalVelocity(float t) const override;
};

class Line : public Component {
 public:
  void Bind(Binder& bind) override;

  Vec3 GetPoint(float t) const { return Owner().ToWorld(Lerp(_start, _end, t)); }

  Vec3 _start{0};
  Vec3 _end{0};
};

// Marks for fields that an authoring tool should show but not edit.
struct ReadOnlyPropertyAttribute {};
struct ReadOnlyValueAtribute : ReadOnlyPropertyAttribute {};
struct ReadOnlyObjectAttribute : ReadOnlyPropertyAttribute {};
struct ReadOnlyVector3Attribute : ReadOnlyPropertyAttribute {};

}  // namespace vellora::authoring
