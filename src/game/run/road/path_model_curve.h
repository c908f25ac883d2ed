// A quarter turn of the road. The object's +x points from the circle's centre to the entry, and its +z is the heading
// there.
#pragma once

#include "game/run/road/path_model.h"

namespace vellora {

class PathModelCurve : public PathModel {
 public:
  enum class enumTypeTurn { TurnLeft, TurnRight };
  using enum enumTypeTurn;

  // The unsigned angle at `c` between `a` and `b`.
  static float AngleSigned(Vec3 a, Vec3 b, Vec3 c);

  void Bind(Binder& bind) override;

  // After the tile has been placed and mirrored.
  void InitValue();
  // Fits the arc through `startPoint`. The first time it gives the turn's duration; after that, the share already done.
  void InitPoint(const Object& startPoint, bool isFirstTime, float& currentTime, float& totalTime);
  Vec3 GetCurrentPosition(float t) const;

  Ref<Object> _beginCurve;
  enumTypeTurn _currentTypeTurn = TurnRight;  // after mirroring
  float _baseAngle = 0;                       // headings before and after
  float _targetAngle = 0;

 private:
  Vec3 Axis(const Vec3& local) const;

  Ref<Object> _circleCenter;
  enumTypeTurn _typeTurn = TurnRight;
  Vec3 _position0{0};  // marks angle 0 on the circle
  float _beginAngle = 0;
  float _baseBeginAngle = 0;
  float _toAngle = 90;
  float _distanceToCenter = 0;
};

}  // namespace vellora
