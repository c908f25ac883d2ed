// Paints a sea of cloud as seen from above: a grey, square picture that tiles.
#pragma once

#include <cstdint>
#include <vector>

namespace vellora::skies {

// Lengths are shares of the picture's side.
struct CloudSea {
  int side = 1024;
  unsigned seed = 1;
  int banks = 40;
  float bankLength = 0.12f;
  float puffRadius = 0.04f;
  float relief = 1.0f;
};

std::vector<uint8_t> Paint(const CloudSea& sea);

}  // namespace vellora::skies
