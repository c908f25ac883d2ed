/*
 * Offers easing between two values as plain functions of time, and an escape for text in mail
 * links. Most curves share one helper that clamps the time and scales the eased share; the
 * exponential pair computes its own.
 */
#include "game/foundation/util/static_function.h"

#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/io/http.h"

namespace vellora::StaticFunction {
namespace {

float Along(Ease ease, float a, float b, float t) { return a + (b - a) * Eased(ease, Clamp01(t)); }

}  // namespace

float EaseInQuad(float a, float b, float t) { return Along(Ease::InQuad, a, b, t); }
float EaseOutQuad(float a, float b, float t) { return Along(Ease::OutQuad, a, b, t); }
float EaseInSine(float a, float b, float t) { return Along(Ease::InSine, a, b, t); }
float EaseOutSine(float a, float b, float t) { return Along(Ease::OutSine, a, b, t); }
float EaseInOutSine(float a, float b, float t) { return Along(Ease::InOutSine, a, b, t); }
float EaseInCirc(float a, float b, float t) { return Along(Ease::InCirc, a, b, t); }
float EaseInCubic(float a, float b, float t) { return Along(Ease::InCubic, a, b, t); }
float EaseInOutCubic(float a, float b, float t) { return Along(Ease::InOutCubic, a, b, t); }
float EaseOutQuint(float a, float b, float t) { return Along(Ease::OutQuint, a, b, t); }

// Unlike the tweens' exponential curves, these two are not snapped to their ends.

float EaseOutExpo(float a, float b, float t) { return a + (b - a) * (1 - std::exp2(-10 * Clamp01(t))); }

float EaseInOutExpo(float a, float b, float t) {
  const float fromMiddle = 2 * Clamp01(t) - 1;
  // Both halves use the distance from the middle, where the tail is 1 and they meet halfway. At t
  // = 0 it is 1/1024, so the result starts 1/2048 of the span past a.
  const float tail = std::exp2(-10 * std::abs(fromMiddle));
  return a + (b - a) / 2 * (fromMiddle < 0 ? tail : 2 - tail);
}

// Mail links take a plus literally, not as a space, so it is rewritten after the escape; earlier,
// the percent sign itself would be escaped.
std::string EscapeUrlForMail(std::string_view url) { return ReplaceAll(Http::Escape(url), "+", "%20"); }

}  // namespace vellora::StaticFunction
