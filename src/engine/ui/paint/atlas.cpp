/*
 * Keeps rasterised glyphs and pictures in textures and answers patches that say where each one
 * lies. Glyph and Picture look up a key of rounded size and rasterise only when it is new. Store
 * then packs a small bitmap onto a shelf of the current coverage or colour page, and gives a
 * larger one a texture of its own. _textures owns all of these, while pages and patches merely
 * point to them, so a patch from the atlas is good only until Trim starts it afresh.
 */
#include "engine/ui/paint/atlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/ui/text/font.h"

namespace vellora::ui {
namespace {

constexpr int kPageSize = 1024;
constexpr int kLargestPacked = 256;
constexpr int kGap = 2;
// Shelves come in heights of whole steps, so that glyphs of nearby sizes share one and little of it stands empty.
constexpr int kShelfStep = 8;
constexpr size_t kMostTexels = size_t{4} * kPageSize * kPageSize;
constexpr float kLargestPicture = 2048;
constexpr float kStepsPerPixel = 4;     // glyph sizes
constexpr float kStepsPerDoubling = 4;  // picture sizes, so that one that is being resized is redrawn only now and then
const Box kWholeTexture{{0, 1}, {1, 0}};

}  // namespace

const Patch& Atlas::Glyph(Font& font, char32_t character, float pixels, float stroke) {
  // Sizes are rounded to quarter pixels: 17.1 becomes step 68 and is rasterised at 17.
  const int size = std::lround(pixels * kStepsPerPixel);
  const int border = std::lround(stroke * kStepsPerPixel);
  const auto [entry, isNew] = _glyphs.try_emplace({&font, character, size, border});
  if (isNew) {
    GlyphPicture picture = font.Rasterise(character, size / kStepsPerPixel, border / kStepsPerPixel);
    const Vec2 extent(picture.bitmap.width, picture.bitmap.height);
    Patch& patch = entry->second = Store(std::move(picture.bitmap));
    // An empty bitmap gets no texture, and its zero extent must not reach the division below. The
    // entry stays, so it is not rasterised again.
    if (!patch.texture) return patch;
    // Taking in a pixel of the gap lets the edge filter smoothly when the glyph lies between pixels.
    const Vec2 texel = patch.uv.Size() / extent;
    patch.uv = {patch.uv.min - texel, patch.uv.max + texel};
    // Grown by the same one pixel as the uv, or the glyph would be drawn stretched.
    patch.pixels = Box{picture.corner - Vec2(0, extent.y), picture.corner + Vec2(extent.x, 0)}.Grown(1);
  }
  return entry->second;
}

Patch Atlas::Picture(const Sprite& sprite, float scale) {
  // The sprite's own texture is not the atlas's, so Holds answers false for it.
  if (!sprite.IsVector()) return {&sprite.AsTexture(), kWholeTexture, {}};
  const float longSide = std::max(sprite.Size().x, sprite.Size().y);
  const float pixels = std::clamp(longSide * scale, 8.0f, kLargestPicture);
  // Rounded up, so that below the largest size a picture is not enlarged when drawn. 100 pixels
  // give step 27, which is rasterised at 108.
  const int step = static_cast<int>(std::ceil(std::log2(pixels) * kStepsPerDoubling));
  const auto [entry, isNew] = _pictures.try_emplace({&sprite, step});
  if (isNew) {
    const float rasterScale = std::round(std::exp2(step / kStepsPerDoubling)) / longSide;
    // The source refers to the sprite rather than copying it, so the sprite has to outlive a
    // texture that keeps it. Store passes it on only for a bitmap too large to pack.
    entry->second =
        Store(sprite.Rasterise(rasterScale), [&sprite, rasterScale] { return sprite.Rasterise(rasterScale); });
  }
  return entry->second;
}

void Atlas::Trim() {
  const auto isLost = [](const std::unique_ptr<Texture>& texture) { return texture->IsLost(); };
  // All goes at once, because single patches cannot be taken off a shelf.
  if (_texels > kMostTexels || std::ranges::any_of(_textures, isLost)) {
    *this = Atlas();
  }
}

bool Atlas::Holds(const Texture* texture) const {
  return std::ranges::any_of(_textures, [&](const std::unique_ptr<Texture>& own) { return own.get() == texture; });
}

Patch Atlas::Store(Bitmap bitmap, Texture::Source source) {
  const glm::ivec2 size(bitmap.width, bitmap.height);
  if (size.x == 0 || size.y == 0) return {};
  if (std::max(size.x, size.y) > kLargestPacked) {
    return {&NewTexture(std::move(bitmap), std::move(source)), kWholeTexture, {}};
  }

  const bool coverage = Texture::IsCoverage(bitmap);
  Page& page = coverage ? _coverage : _colour;
  Shelf* shelf = ShelfFor(page, size);
  // Either there is no page yet or it is full. A full one stays in _textures for the patches
  // already on it, and a fresh page has room for any bitmap that gets this far.
  if (!shelf) {
    page.texture = &NewTexture(Texture::Sheet(kPageSize, kPageSize, coverage));
    page.shelves.clear();
    shelf = ShelfFor(page, size);
  }
  const glm::ivec2 corner(shelf->filled, shelf->top);
  shelf->filled += size.x + kGap;
  page.texture->Write(corner.x, corner.y, bitmap);
  const Vec2 topLeft = Vec2(corner) / float{kPageSize};
  const Vec2 bottomRight = Vec2(corner + size) / float{kPageSize};
  // The bitmap's first row is its top, so the lower corner of the uv box has the larger v.
  return {page.texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, {}};
}

// The shelf of the patch's own height step that has room, else a new one below the others, else any taller one.
Atlas::Shelf* Atlas::ShelfFor(Page& page, glm::ivec2 size) {
  if (!page.texture) return nullptr;
  std::vector<Shelf>& shelves = page.shelves;
  const int height = std::min((size.y + kShelfStep - 1) / kShelfStep * kShelfStep, kLargestPacked);
  const auto hasRoom = [&](const Shelf& shelf) { return shelf.filled + size.x + kGap <= kPageSize; };
  for (Shelf& shelf : shelves) {
    if (shelf.height == height && hasRoom(shelf)) return &shelf;
  }
  const int bottom = shelves.empty() ? kGap : shelves.back().top + shelves.back().height + kGap;
  if (bottom + size.y + kGap <= kPageSize) {
    // The last shelf may be lower than its step: at 1000 down, a patch 17 high asks for 24 and
    // gets 22. Later patches then find that shelf only through the search below.
    return &shelves.emplace_back(Shelf{bottom, std::min(height, kPageSize - kGap - bottom), kGap});
  }
  Shelf* tallEnough = nullptr;
  for (Shelf& shelf : shelves) {
    // Takes the lowest shelf that will do, to waste the least height.
    if (shelf.height >= size.y && hasRoom(shelf) && (!tallEnough || shelf.height < tallEnough->height)) {
      tallEnough = &shelf;
    }
  }
  return tallEnough;
}

Texture& Atlas::NewTexture(Bitmap bitmap, Texture::Source source) {
  return NewTexture(Texture(std::move(bitmap), std::move(source)));
}

Texture& Atlas::NewTexture(Texture texture) {
  // Counts full pages as well as the current ones; this total is what Trim compares with its
  // limit.
  _texels += static_cast<size_t>(texture.Width()) * texture.Height();
  return *_textures.emplace_back(std::make_unique<Texture>(std::move(texture)));
}

}  // namespace vellora::ui
