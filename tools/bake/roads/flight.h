// The paths that the runner's jumps take, for a body of unit mass.
#pragma once

#include <cmath>

#include "game/run/road/segment_motion.h"

namespace vellora::bake::roads {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kGravity = 9.81f;

// It rises against gravity alone, and falls under the segment's extra gravity as well.
struct Flight {
  static Flight Long(const SegmentMotion& motion) { return Of(motion.JumpForce, motion.ForceGravity); }
  static Flight Short(const SegmentMotion& motion) {
    return Of(motion.JumpForceShortJump, motion.ForceGravityShortJump);
  }
  static Flight Of(float force, float extraGravity) {
    return {force * kPhysicsStep, kGravity + extraGravity * kPhysicsStep};
  }

  float RiseTime() const { return takeOffSpeed / kGravity; }
  float Apex() const { return takeOffSpeed * RiseTime() / 2; }
  // Until it is `drop` below where it began.
  float Duration(float drop = 0) const { return RiseTime() + std::sqrt(2 * (Apex() + drop) / fallAcceleration); }
  float HeightAt(float seconds) const {
    const float fromApex = seconds - RiseTime();
    return Apex() - (fromApex < 0 ? kGravity : fallAcceleration) * fromApex * fromApex / 2;
  }

  float takeOffSpeed;
  float fallAcceleration;
};

// How far a side that is held from rest carries the runner in a long jump.
inline float SteeredDistance(const SegmentMotion& motion, float seconds) {
  constexpr float kForceGrowth = 2;
  float force = motion.AccelerationSpeedOnAir, speed = 0, distance = 0;
  for (int step = 0; step < std::lround(seconds / kPhysicsStep); ++step) {
    speed = std::fmin(speed + force * kPhysicsStep * kPhysicsStep, motion.AccelerationSpeedOnAirMax);
    distance += speed * kPhysicsStep;
    force *= 1 + kForceGrowth * kPhysicsStep;
  }
  return distance;
}

}  // namespace vellora::bake::roads
