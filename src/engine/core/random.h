// The game's shared random generator. The same seed gives the same numbers everywhere.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace vellora {

// A small generator of one's own, for what is only for show and must not disturb the shared sequence.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

  std::uint64_t Next();
  // In [min, max); `min` when the two are equal, and in (max, min] when they are the wrong way round.
  int Range(int min, int max);
  // In [min, max].
  float Range(float min, float max) { return min + (max - min) * Value(); }
  float Value();
  Vec3 InsideUnitSphere();

 private:
  std::uint64_t _state;
};

namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();
Vec3 InsideUnitSphere();

}  // namespace Random
}  // namespace vellora
