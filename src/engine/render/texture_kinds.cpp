#include "engine/render/texture_kinds.h"

#include <map>
#include <utility>

namespace vellora {

const std::vector<Texture>& TextureKinds(Sampling sampling) {
  static std::map<std::pair<bool, bool>, std::vector<Texture>> kinds;
  std::vector<Texture>& textures = kinds[{sampling.repeat, sampling.mipmaps}];
  if (!textures.empty()) return textures;
  // Colour, and what is kept at one byte a texel: opaque grey, and white that only its alpha varies; sides of a power
  // of two and of none are read by code of their own.
  for (const auto& [first, second] : {std::pair(glm::u8vec4(200, 40, 40, 255), glm::u8vec4(20, 90, 60, 128)),
                                      std::pair(glm::u8vec4(90, 90, 90, 255), glm::u8vec4(30, 30, 30, 255)),
                                      std::pair(glm::u8vec4(255, 255, 255, 255), glm::u8vec4(255, 255, 255, 128))}) {
    for (const int side : {2, 3}) {
      Bitmap picture(side, side);
      for (size_t texel = 0; texel * 4 < picture.pixels.size(); ++texel) {
        const glm::u8vec4 colour = texel % 2 ? second : first;
        for (int channel = 0; channel < 4; ++channel) picture.pixels[texel * 4 + channel] = colour[channel];
      }
      textures.emplace_back(
          picture, [picture] { return picture; }, sampling);
    }
  }
  return textures;
}

}  // namespace vellora
