// A picture in memory, and the few things that are done to a finished one.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "figure.h"

namespace vellora::shapes {

struct Image {
  explicit Image(glm::ivec2 imageSize, Colour colour = Colour(0));

  Colour& At(int x, int y) { return pixels[y * size.x + x]; }
  const Colour& At(int x, int y) const { return pixels[y * size.x + x]; }

  void Draw(const Image& image, glm::ivec2 corner);
  void TurnGrey();
  void CutRound(std::optional<Colour> border);
  // `corners` is a convex outline that runs clockwise, in fractions of the size.
  void CutTo(const std::vector<Vec2>& corners, std::optional<Colour> border);
  void SavePng(const std::filesystem::path& file) const;

  glm::ivec2 size;
  std::vector<Colour> pixels;  // top row first; not multiplied by their opacity

 private:
  void Cut(const std::function<float(Vec2)>& pixelsInside, std::optional<Colour> border);
};

Colour Over(Colour above, Colour below);
// Evenly spaced colours, from t = 0 to 1; transparent when there are none.
Colour Gradient(const std::vector<Colour>& colours, float t);

}  // namespace vellora::shapes
