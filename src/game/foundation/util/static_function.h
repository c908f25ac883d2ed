// Easings for hand-driven motion, and two small conversions.
#pragma once

#include <string>
#include <string_view>

namespace vellora::StaticFunction {

// Each goes from a to b as t, clamped, goes from 0 to 1.
float EaseInQuad(float a, float b, float t);
float EaseOutQuad(float a, float b, float t);
float EaseInSine(float a, float b, float t);
float EaseOutSine(float a, float b, float t);
float EaseInOutSine(float a, float b, float t);
/// Stops a thousandth short of b.
float EaseOutExpo(float a, float b, float t);
float EaseInOutExpo(float a, float b, float t);
float EaseInCirc(float a, float b, float t);
float EaseInCubic(float a, float b, float t);
float EaseInOutCubic(float a, float b, float t);
float EaseOutQuint(float a, float b, float t);

/// Percent-escapes a text, with "%20" for a space as mail programs expect.
std::string EscapeUrlForMail(std::string_view url);

/// A colour byte as a channel from 0 to 1.
constexpr float GetValueColor(int value) { return static_cast<float>(value) / 255; }

}  // namespace vellora::StaticFunction
