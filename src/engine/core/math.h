// Vectors, rotations and colours. Space is left-handed (+x right, +y up, +z forward) and angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vellora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Colour = glm::vec4;  // r, g, b, a from 0 to 1

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};
inline const Colour kWhite{1, 1, 1, 1};
inline const Colour kBlack{0, 0, 0, 1};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
inline Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, Clamp01(t)); }
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// `value` wrapped into [0, length).
inline float Wrap(float value, float length) { return value - std::floor(value / length) * length; }
// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) { return 180.0f - Wrap(180.0f - (to - from), 360.0f); }
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

inline float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float step);

// A critically damped spring; `velocity` carries its state from call to call.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime);

// The zero vector stays zero.
Vec3 Normalised(const Vec3& vector);
// The unsigned angle between two directions.
float Angle(const Vec3& a, const Vec3& b);

// Euler angles are (pitch, yaw, roll), applied roll first, then pitch, then yaw.
// Positive yaw turns right and positive pitch looks down.
Quat FromEuler(const Vec3& degrees);
// Each angle is in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline Colour ColourFromBytes(int r, int g, int b, int a = 255) { return Colour(r, g, b, a) / 255.0f; }
inline Colour WithAlpha(Colour colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

}  // namespace vellora
