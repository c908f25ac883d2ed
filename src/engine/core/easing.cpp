/*
 * Finds the family and form of a curve by arithmetic on the enumerator, so Ease must keep three
 * forms per family, after Linear, in the order of kFamilies.
 */
#include "engine/core/easing.h"

#include "engine/core/math.h"

namespace vellora {
namespace {

float BounceOut(float t) {
  struct Hop {
    float end, peak, height;
  };
  constexpr float kSpan = 2.75f;
  constexpr Hop kHops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {kSpan, 2.625f, 0.984375f}};
  const float x = t * kSpan;
  // The search covers three hops; when none matches, it yields kHops + 3, which is the last hop.
  // At t = 0.5, x is 1.375, and the second hop gives 0.015625 + 0.75.
  const Hop& hop = *std::find_if(kHops, kHops + 3, [x](const Hop& candidate) { return x < candidate.end; });
  return (x - hop.peak) * (x - hop.peak) + hop.height;
}

// The "In" form of each family, in the order of Ease; the other two forms are made by mirroring it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are answered here because some families miss them: the exponential one gives about
  // 0.001 at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // InOutQuad is 6, so index 5 means family 1 and form 2.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace vellora
