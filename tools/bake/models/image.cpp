/*
 * Finishes pictures held as floating-point colours: lays one over another, greys them, cuts them
 * to an outline and saves them as PNG. CutRound and CutTo merely measure how far a point lies
 * inside their outline; Cut turns that distance into a soft edge and a border.
 */
#include "image.h"

#include <png.h>

#include <algorithm>
#include <glm/gtc/type_precision.hpp>
#include <stdexcept>

namespace vellora::shapes {
namespace {

// A picture 200 pixels wide gets a border of 7.
constexpr float kBorderWidth = 0.035f;  // of the picture's

}  // namespace

Image::Image(glm::ivec2 imageSize, Colour colour) : size(imageSize), pixels(size.x * size.y, colour) {}

// What sticks out on the right or at the bottom is dropped; the corner itself must not be
// negative.
void Image::Draw(const Image& image, glm::ivec2 corner) {
  for (int y = 0; y < std::min(image.size.y, size.y - corner.y); ++y) {
    for (int x = 0; x < std::min(image.size.x, size.x - corner.x); ++x) {
      Colour& pixel = At(corner.x + x, corner.y + y);
      pixel = Over(image.At(x, y), pixel);
    }
  }
}

void Image::TurnGrey() {
  // The weights add up to 1, so black becomes 0.15 and white 0.85, and neither extreme remains.
  for (Colour& pixel : pixels) pixel = {Vec3(0.15f + 0.7f * glm::dot(Vec3(pixel), Vec3(0.3f, 0.55f, 0.15f))), pixel.a};
}

void Image::Cut(const std::function<float(Vec2)>& pixelsInside, std::optional<Colour> border) {
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Measured at the pixel's centre. A distance of 0.25 leaves a quarter of the opacity, which
      // smooths the edge.
      const float inside = pixelsInside(Vec2(x, y) + 0.5f);
      Colour& pixel = At(x, y);
      // The border must come before the opacity is cut, as mixing it in afterwards would bring
      // back pixels outside the outline.
      if (border) pixel = glm::mix(*border, pixel, std::clamp(inside - kBorderWidth * size.x, 0.0f, 1.0f));
      pixel.a *= std::clamp(inside, 0.0f, 1.0f);
    }
  }
}

void Image::CutRound(std::optional<Colour> border) {
  const Vec2 centre = Vec2(size) / 2.0f;
  Cut([&](Vec2 point) { return std::min(centre.x, centre.y) - glm::distance(point, centre); }, border);
}

void Image::CutTo(const std::vector<Vec2>& corners, std::optional<Colour> border) {
  const auto pixelsInside = [&](Vec2 point) {
    float nearest = static_cast<float>(size.x);
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 from = corners[i] * Vec2(size), to = corners[(i + 1) % corners.size()] * Vec2(size);
      const Vec2 along = glm::normalize(to - from);
      // With y pointing down and corners running clockwise, this normal points inwards: along the
      // top edge (1, 0) it is (0, 1). The nearest edge decides, which holds for convex outlines.
      nearest = std::min(nearest, glm::dot(point - from, Vec2(-along.y, along.x)));
    }
    return nearest;
  };
  Cut(pixelsInside, border);
}

void Image::SavePng(const std::filesystem::path& file) const {
  std::vector<glm::u8vec4> bytes;
  // Adding 0.5 rounds to the nearest byte instead of down.
  for (const Colour& pixel : pixels) bytes.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = size.x;
  png.height = size.y;
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, file.c_str(), 0, bytes.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

Colour Over(Colour above, Colour below) {
  const float opacity = above.a + below.a * (1 - above.a);
  // Avoids 0 / 0 where both are fully transparent. Otherwise, half over half gives an opacity of
  // 0.75, with two thirds of the colour from above.
  if (opacity == 0) return below;
  return {glm::mix(Vec3(below), Vec3(above), above.a / opacity), opacity};
}

Colour Gradient(const std::vector<Colour>& colours, float t) {
  if (colours.empty()) return Colour(0);
  const float place = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(colours.size() - 1);
  const size_t index = static_cast<size_t>(place);
  // Of three colours, t = 0.75 gives place 1.5, halfway from the second to the third. At t = 1 the
  // next index would be past the end, hence the limit.
  return glm::mix(colours[index], colours[std::min(index + 1, colours.size() - 1)], glm::fract(place));
}

}  // namespace vellora::shapes
