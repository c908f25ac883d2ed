#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/math.h"

namespace vellora {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePointer Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

SurfacePointer Load(const std::string& bytes, int width, int height) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return Own(nullptr);
  const bool isSized = width > 0 && height > 0 && IMG_isSVG(stream);
  SDL_Surface* surface = isSized ? IMG_LoadSizedSVG_RW(stream, width, height) : IMG_Load_RW(stream, 0);
  SDL_RWclose(stream);
  return Own(surface);
}

}  // namespace

Colour Bitmap::At(int x, int y) const {
  const auto channel = [&](int index) { return pixels.at((size_t{1} * y * width + x) * 4 + index) / 255.0f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

Bitmap Bitmap::Halved() const {
  if (width % 2 == 0 && height % 2 == 0) {
    // Each pixel of the half lies in the middle of four, and the sum of quarters rounds as it would.
    Bitmap half(width / 2, height / 2);
    const size_t row = size_t{4} * width;
    uint8_t* to = half.pixels.data();
    for (size_t y = 0; y < static_cast<size_t>(half.height); ++y) {
      const uint8_t* top = &pixels[2 * y * row];
      for (size_t x = 0; x < row; x += 8, top += 8) {
        for (size_t channel = 0; channel < 4; ++channel) {
          *to++ = static_cast<uint8_t>(
              (top[channel] + top[channel + 4] + top[row + channel] + top[row + channel + 4] + 2) / 4);
        }
      }
    }
    return half;
  }
  // Along one axis: the two pixels that a pixel of the half lies between, and how far it is towards the second.
  struct Tap {
    size_t first;
    size_t second;
    float towards;
  };
  const auto taps = [](int from, int to) {
    std::vector<Tap> all;
    all.reserve(to);
    for (int i = 0; i < to; ++i) {
      const float at = (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
      const int first = static_cast<int>(std::floor(at));
      all.push_back({static_cast<size_t>(first), static_cast<size_t>(std::min(first + 1, from - 1)),
                     at - static_cast<float>(first)});
    }
    return all;
  };
  Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
  const std::vector<Tap> across = taps(width, half.width);
  const std::vector<Tap> down = taps(height, half.height);
  const auto at = [&](size_t x, size_t y, size_t channel) {
    return static_cast<float>(pixels[(y * width + x) * 4 + channel]);
  };
  uint8_t* to = half.pixels.data();
  for (const Tap& row : down) {
    for (const Tap& column : across) {
      for (size_t channel = 0; channel < 4; ++channel, ++to) {
        const float top =
            Lerp(at(column.first, row.first, channel), at(column.second, row.first, channel), column.towards);
        const float bottom =
            Lerp(at(column.first, row.second, channel), at(column.second, row.second, channel), column.towards);
        *to = static_cast<uint8_t>(Lerp(top, bottom, row.towards) + 0.5f);
      }
    }
  }
  return half;
}

// The pixels are converted straight into the bitmap's own, so that a big picture is held no more than twice while
// it is read: as the file decodes it, and as the game keeps it.
Bitmap Bitmap::Decode(const std::string& bytes, const std::string& name, int width, int height) {
  const SurfacePointer loaded = Load(bytes, width, height);
  if (!loaded || loaded->w <= 0 || loaded->h <= 0) {
    throw std::runtime_error(fmt::format("{}: not a picture ({})", name, SDL_GetError()));
  }
  Bitmap bitmap(loaded->w, loaded->h);
  const int pitch = bitmap.width * 4;
  if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) {
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, loaded->pixels, loaded->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch);
    return bitmap;
  }
  // A colour key becomes alpha only in a whole conversion.
  if (SDL_HasColorKey(loaded.get())) {
    const SurfacePointer converted = Own(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) throw std::runtime_error(fmt::format("{}: not a picture ({})", name, SDL_GetError()));
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, converted->pixels, converted->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch);
    return bitmap;
  }
  // Palettes and other layouts are copied through, alpha and all, as a conversion copies them.
  const SurfacePointer into = Own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                                     32, pitch, SDL_PIXELFORMAT_RGBA32));
  if (!into || SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE) != 0 ||
      SDL_BlitSurface(loaded.get(), nullptr, into.get(), nullptr) != 0) {
    throw std::runtime_error(fmt::format("{}: not a picture ({})", name, SDL_GetError()));
  }
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  const SurfacePointer surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width,
                                                                        height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("{}: cannot be written ({})", file.string(), SDL_GetError()));
  }
}

}  // namespace vellora
