/*
 * Does the spring, direction and rotation arithmetic behind the header. Normalised turns a vector
 * too short to have a direction into zero, and LookRotation tests for that zero to choose a
 * fallback. FromEuler and ToEuler are a pair and must keep the same axis order and signs.
 */
#include "engine/core/math.h"

namespace vellora {
namespace {

constexpr float kTiny = 1e-6f;

// Solves the spring in closed form for the whole time step. From 0 to 10 at rest, with smoothTime
// 0.2 and deltaTime 0.1, omega is 10, decay 0.37 and drive -10, which gives about 2.64 and a new
// velocity of 36.8.
template <class T>
T Damp(const T& from, const T& to, T& velocity, float smoothTime, float deltaTime) {
  const float omega = 2.0f / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const T offset = from - to;
  const T drive = (velocity + omega * offset) * deltaTime;
  velocity = (velocity - omega * drive) * decay;
  return to + (offset + drive) * decay;
}

}  // namespace

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step || distance < kTiny ? to : from + (to - from) * (step / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 Normalised(const Vec3& vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3(0);
}

float Angle(const Vec3& a, const Vec3& b) {
  // Both lengths cancel out in the ratio, so neither vector needs to be normalised.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRadiansToDegrees;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(degrees * kDegreesToRadians, Normalised(axis));
}

Quat FromEuler(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and roll are one turn; it is all given to the yaw.
  const bool upright = level > 1e-4f;
  const float yaw = upright ? std::atan2(forward.x, forward.z) : std::atan2(-right.z, right.x);
  const float roll = upright ? std::atan2(right.y, up.y) : 0.0f;

  const auto inCircle = [](float radians) {
    const float degrees = Wrap(radians * kRadiansToDegrees, 360.0f);
    // A tiny negative angle rounds to 360 when wrapped, which lies outside [0, 360).
    return degrees > 359.9999f ? 0.0f : degrees;
  };
  return {inCircle(pitch), inCircle(yaw), inCircle(roll)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalised(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalised(glm::cross(up, z));
  // Here `up` is zero or parallel to the view. Looking straight up or down, this choice makes x
  // equal kRight.
  if (x == Vec3(0)) x = Normalised(glm::cross(std::abs(z.y) > 0.5f ? kForward * -z.y : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns makes the scale act first, then the rotation, then the position.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace vellora
