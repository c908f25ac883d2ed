// Keeps glyphs and vector pictures rasterised at the size at which they show, packed so that they draw together.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/geometry.h"

namespace vellora {
class Sprite;
}

namespace vellora::ui {

class Font;

struct Patch {
  const Texture* texture = nullptr;
  Box uv;      // `min` belongs to the bottom left corner
  Box pixels;  // a glyph's place around the pen
};

class Atlas {
 public:
  const Patch& Glyph(Font& font, char32_t character, float pixels, float stroke);
  // `scale` is how many pixels one unit of the sprite covers.
  Patch Picture(const Sprite& sprite, float scale);

  // Between frames: starts afresh once resizing and zooming have left too much behind, or its display has gone.
  void Trim();
  // Whether the texture is one of its own, which lives until it starts afresh.
  bool Holds(const Texture* texture) const;

 private:
  // A picture too large to share a page has a texture of its own, which `source` can give again.
  Patch Store(Bitmap bitmap, Texture::Source source = nullptr);
  Texture& NewTexture(Bitmap bitmap, Texture::Source source = nullptr);
  Texture& NewTexture(Texture texture);

  // A row of a page, filled from the left with patches no taller than it.
  struct Shelf {
    int top;
    int height;
    int filled;
  };

  // The page being filled: of coverage, at one byte a texel, for what is white but for its alpha (glyphs above all),
  // or of colour for the rest.
  struct Page {
    Texture* texture = nullptr;
    std::vector<Shelf> shelves;
  };

  static Shelf* ShelfFor(Page& page, glm::ivec2 size);

  std::vector<std::unique_ptr<Texture>> _textures;
  Page _coverage;
  Page _colour;
  size_t _texels = 0;
  std::map<std::tuple<const Font*, char32_t, int, int>, Patch> _glyphs;
  std::map<std::pair<const Sprite*, int>, Patch> _pictures;
};

}  // namespace vellora::ui
