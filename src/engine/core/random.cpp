/*
 * Draws repeatable random numbers from a single 64-bit state. The ranges are built on Next, and
 * the Random functions forward to one shared stream, so an extra draw anywhere shifts the later
 * results.
 */
#include "engine/core/random.h"

namespace vellora {
namespace {

RandomStream shared;

}  // namespace

// SplitMix64. The standard distributions differ between libraries, so the ranges below are our own too.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
  // Widened first, since the difference can exceed an int. Reversed bounds make it negative:
  // Range(5, 2) returns 5, 4 or 3.
  const std::int64_t span = std::int64_t{max} - min;
  if (span == 0) return min;
  const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomStream::Value() {
  constexpr int kBits = 24;
  // A float holds 24 bits exactly, and this divisor lets the result reach 1.
  return static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

Vec3 RandomStream::InsideUnitSphere() {
  for (;;) {
    // Braces fix the order of the draws as x, y, z, so compilers cannot differ.
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

void Random::Seed(std::uint64_t seed) { shared = RandomStream(seed); }
int Random::Range(int min, int max) { return shared.Range(min, max); }
float Random::Range(float min, float max) { return shared.Range(min, max); }
float Random::Value() { return shared.Value(); }
Vec3 Random::InsideUnitSphere() { return shared.InsideUnitSphere(); }

}  // namespace vellora
