// How the runner moves within one segment of the road.
#pragma once

#include <string_view>

namespace vellora {

struct SegmentMotion {
  float AccelerationSpeed = 3.5f;  // sideways speed on the ground
  float AccelerationSpeedMoveOnAir = 14;
  float AccelerationSpeedOnAir = 1500;  // steering force in a long jump
  float AccelerationSpeedOnAirMax = 40;
  float SpeedMove = 20;
  float MultiplyOnAirSpeed = 1;
  float MultiplyOnAirShortJumpSpeed = 1;
  float JumpForce = 1200;
  float JumpForceShortJump = 1100;
  float JumpPushForce = 50;
  float ForceGravity = 3000;  // added to gravity while falling
  float ForceGravityShortJump = 3500;
  float ForceSpeedWhenToGround = 800;
  float TimeOnAirBeforeDie = 4;
};

struct MotionValue {
  std::string_view name;
  float SegmentMotion::*member;
};

// The values by the names that content gives them.
inline constexpr MotionValue kMotionValues[] = {
    {"AccelerationSpeed", &SegmentMotion::AccelerationSpeed},
    {"AccelerationSpeedMoveOnAir", &SegmentMotion::AccelerationSpeedMoveOnAir},
    {"AccelerationSpeedOnAir", &SegmentMotion::AccelerationSpeedOnAir},
    {"AccelerationSpeedOnAirMax", &SegmentMotion::AccelerationSpeedOnAirMax},
    {"SpeedMove", &SegmentMotion::SpeedMove},
    {"MultiplyOnAirSpeed", &SegmentMotion::MultiplyOnAirSpeed},
    {"MultiplyOnAirShortJumpSpeed", &SegmentMotion::MultiplyOnAirShortJumpSpeed},
    {"JumpForce", &SegmentMotion::JumpForce},
    {"JumpForceShortJump", &SegmentMotion::JumpForceShortJump},
    {"JumpPushForce", &SegmentMotion::JumpPushForce},
    {"ForceGravity", &SegmentMotion::ForceGravity},
    {"ForceGravityShortJump", &SegmentMotion::ForceGravityShortJump},
    {"ForceSpeedWhenToGround", &SegmentMotion::ForceSpeedWhenToGround},
    {"TimeOnAirBeforeDie", &SegmentMotion::TimeOnAirBeforeDie},
};

}  // namespace vellora
