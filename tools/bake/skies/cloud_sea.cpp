/*
 * Paints a square greyscale picture of cloud banks that repeats without a seam, one byte per
 * pixel. Paint goes through the banks from low to high; PaintBank draws the puffs of one at
 * random, then darkens the picture beneath them with Shade and covers it with Lay. Both reach the
 * pixels through Cover, which wraps at the borders. Positions and radii are fractions of the
 * picture's side, so its resolution does not change the layout.
 */
#include "bake/skies/cloud_sea.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <random>

namespace vellora::skies {
namespace {

using glm::vec2;

constexpr float kTurn = 6.2831853f;
constexpr int kPuffsInBank = 7;
constexpr int kLobesOnPuff = 7;
const vec2 kToLight = glm::normalize(vec2(-0.6f, 0.8f));

// Banks are painted from the deepest up. Each casts a soft shadow on what is there, and is then laid over it.
class Painter {
 public:
  explicit Painter(const CloudSea& sea)
      : _sea(sea), _random(sea.seed), _shades(size_t{1} * sea.side * sea.side, 0.12f) {}

  std::vector<uint8_t> Paint() {
    for (int bank = 0; bank < _sea.banks; ++bank)
      PaintBank(static_cast<float>(bank + 1) / static_cast<float>(_sea.banks));
    std::vector<uint8_t> pixels;
    // Strong relief can push a shade outside 0 to 1, and converting such a float to a byte would
    // be undefined.
    for (const float shade : _shades) pixels.push_back(static_cast<uint8_t>(std::clamp(shade, 0.0f, 1.0f) * 255.0f));
    return pixels;
  }

 private:
  struct Puff {
    vec2 centre;
    float radius;
  };

  // The standard distributions differ between libraries, and the picture must not.
  float Draw(float low, float high) { return glm::mix(low, high, static_cast<float>(_random() % 65536) / 65535.0f); }
  vec2 DrawDirection() {
    const float angle = Draw(0.0f, kTurn);
    return {std::cos(angle), std::sin(angle)};
  }

  void PaintBank(float height) {
    // Braces fix the order of the two draws, which parentheses would leave open.
    const vec2 centre{Draw(0.0f, 1.0f), Draw(0.0f, 1.0f)};
    const vec2 along = glm::normalize(vec2(1.0f, Draw(-0.7f, 0.7f))) * _sea.bankLength;
    const float size = glm::mix(1.25f, 0.7f, height);
    std::vector<Puff> puffs;
    for (int i = 0; i < kPuffsInBank; ++i) {
      const float place = Draw(-1.0f, 1.0f);
      // Puffs shrink towards the ends of the bank, down to 45% at a place of -1 or 1.
      const float radius = _sea.puffRadius * size * Draw(0.7f, 1.15f) * (1.0f - 0.55f * std::abs(place));
      const Puff puff{centre + along * place * size + DrawDirection() * radius * 0.5f, radius};
      for (int lobe = 0; lobe < kLobesOnPuff; ++lobe) {
        puffs.push_back({puff.centre + DrawDirection() * radius * Draw(0.75f, 1.1f), radius * Draw(0.25f, 0.55f)});
      }
      // The puff follows its lobes and is laid over them, so they show mainly around its rim.
      puffs.push_back(puff);
    }

    // Squaring keeps the lower banks dark: height 0.5 gives 0.38, and height 1 gives 0.92.
    const float brightness = glm::mix(0.2f, 0.92f, height * height);
    // All shadows come before the first puff, or the bank would darken itself. They are shifted
    // away from the light.
    for (const Puff& puff : puffs) Shade({puff.centre - kToLight * puff.radius * 0.7f, puff.radius * 1.9f});
    for (const Puff& puff : puffs) Lay(puff, brightness, glm::mix(0.7f, 0.16f, height));
  }

  template <typename Change>
  void Cover(const Puff& puff, const Change& change) {
    const float side = static_cast<float>(_sea.side);
    const glm::ivec2 low = glm::floor((puff.centre - puff.radius) * side);
    const glm::ivec2 high = glm::ceil((puff.centre + puff.radius) * side);
    // The remainder of a negative number is negative in C++, so the side is added: with 512
    // pixels, -1 becomes 511.
    const auto wrap = [&](int place) { return static_cast<size_t>((place % _sea.side + _sea.side) % _sea.side); };
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const vec2 offset = (vec2(x, y) / side - puff.centre) / puff.radius;
        // The offset is in radii, so its length runs from 0 at the centre to 1 at the rim.
        if (glm::dot(offset, offset) < 1.0f) change(_shades[wrap(y) * _sea.side + wrap(x)], offset);
      }
    }
  }

  void Shade(const Puff& shadow) {
    Cover(shadow, [&](float& shade, vec2 offset) {
      // At relief 1 a shadow takes 7.5% at its core and nothing at the rim. Overlapping ones
      // multiply, so they deepen without going below zero.
      shade *= 1.0f - 0.075f * _sea.relief * glm::smoothstep(1.0f, 0.2f, glm::length(offset));
    });
  }

  // The lit side has a crisp edge; the far side melts away.
  void Lay(const Puff& puff, float brightness, float softness) {
    Cover(puff, [&](float& shade, vec2 offset) {
      const float lit = glm::dot(offset, kToLight);
      // With softness 0.16 the lit side is opaque 0.16 radii in from the rim, the far side only
      // after 0.51.
      const float edge = glm::mix(softness + 0.35f, softness, glm::smoothstep(-0.7f, 0.3f, lit));
      const float cover = glm::smoothstep(0.0f, edge, 1.0f - glm::length(offset));
      shade = glm::mix(shade, brightness * (0.92f + 0.14f * _sea.relief * lit), cover);
    });
  }

  const CloudSea& _sea;
  std::mt19937 _random;
  std::vector<float> _shades;
};

}  // namespace

std::vector<uint8_t> Paint(const CloudSea& sea) { return Painter(sea).Paint(); }

}  // namespace vellora::skies
