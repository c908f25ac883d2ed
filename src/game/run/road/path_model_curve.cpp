/*
 * Leads the runner round a quarter circle. InitValue settles the side of the turn and the zero
 * mark once the tile is placed, InitPoint measures the start angle and radius, and
 * GetCurrentPosition turns a share from 0 to 1 into a point on the arc.
 */
#include "game/run/road/path_model_curve.h"

#include <cmath>

#include "engine/core/binder.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/sun_follow.h"

namespace vellora {
namespace {

constexpr float kQuarterTurn = 90;

}  // namespace

float PathModelCurve::AngleSigned(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 toA = a - c, toB = b - c;
  // A point that coincides with the centre has no direction, so the angle counts as 0.
  if (glm::length(toA) * glm::length(toB) < 1e-15f) return 0;
  return std::atan2(glm::length(glm::cross(toA, toB)), glm::dot(toA, toB)) * kRadiansToDegrees;
}

void PathModelCurve::Bind(Binder& bind) {
  PathModel::Bind(bind);
  bind.Child("entry", _beginCurve);
  bind.Child("pivot", _circleCenter);
  bind.Choice("turn", _typeTurn, {{"left", TurnLeft}, {"right", TurnRight}});
}

// Through the whole matrix, so that a mirrored tile mirrors the axis too.
Vec3 PathModelCurve::Axis(const Vec3& local) const { return Normalised(Owner().LocalToWorld() * Vec4(local, 0)); }

void PathModelCurve::InitValue() {
  const bool mirrored = Owner().Parent() && Owner().Parent()->LocalScale().x == -1;
  // Mirroring swaps the sides, so an authored left turn becomes a right one. The parent's x scale
  // is compared with exactly -1, the value RoadModel::Init writes.
  _currentTypeTurn = (_typeTurn == TurnLeft) != mirrored ? TurnLeft : TurnRight;
  _position0 = _circleCenter->Position() + Axis(kRight) * _circleCenter->LocalPosition().x;
}

void PathModelCurve::InitPoint(const Object& startPoint, bool isFirstTime, float& currentTime, float& totalTime) {
  const Vec3 centre = _circleCenter->Position();
  // Measured at the centre's height, so that a start point above the road does not lengthen the
  // radius.
  const Vec3 start{startPoint.Position().x, centre.y, startPoint.Position().z};
  _beginAngle = AngleSigned(start, _position0, centre);
  _distanceToCenter = glm::distance(start, centre);
  totalTime = 0;
  if (!isFirstTime) {
    // Measured on the sweep fixed the first time: if that ran from 0 to 90, a point now at 30
    // degrees gives a share of one third. The radius, though, is already the new one.
    currentTime = std::abs((_beginAngle - _baseBeginAngle) / (_toAngle - _baseBeginAngle));
    return;
  }

  _baseAngle = startPoint.Euler().y;
  _targetAngle = _baseAngle + (_currentTypeTurn == TurnRight ? kQuarterTurn : -kQuarterTurn);
  _toAngle = kQuarterTurn;
  _baseBeginAngle = _beginAngle;
  SunFollow::_this->StartTurn(static_cast<int>(_currentTypeTurn));

  const MainCharacter& runner = *MainCharacter::_this;
  // From angle 0 at radius 10 the arc is about 15.7 long, which at an effective speed of 10 takes
  // about 1.57.
  const float arc = _distanceToCenter * std::abs(_toAngle - _beginAngle) * kDegreesToRadians;
  currentTime = 0;
  totalTime = arc / (runner._currentSpeedMove * runner.CurveDeltaSpeed);
}

Vec3 PathModelCurve::GetCurrentPosition(float t) const {
  const float angle = Lerp(_baseBeginAngle, _toAngle, t) * kDegreesToRadians;
  return _circleCenter->Position() +
         _distanceToCenter * (std::sin(angle) * Axis(kForward) + std::cos(angle) * Axis(kRight));
}

}  // namespace vellora
