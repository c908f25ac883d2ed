// A picture in memory, and the reading and writing of picture files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vellora {

// Four bytes a pixel (red, green, blue, alpha; not premultiplied), top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(size_t{4} * width * height) {}

  Colour At(int x, int y) const;
  // The next level of a mipmap chain: half as wide and high, at least a pixel, each pixel read between those under
  // its centre as a linear filter reads them.
  Bitmap Halved() const;

  // Decodes a PNG, JPEG or SVG; `name` is for the error that bad data raises. An SVG is rasterised to fit
  // `width` x `height` when they are given.
  static Bitmap Decode(const std::string& bytes, const std::string& name, int width = 0, int height = 0);
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace vellora
