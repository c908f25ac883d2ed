/*
 * Draws a line of text with a border into an Image, using FreeType. Letter picks a type height
 * that fits, stamps the text in the border's colour around a small circle, then stamps it once
 * more on top in its own colours. A Typeface lives for one call of Letter and holds a single
 * current size, so every measurement depends on the last SetHeight.
 */
#include "lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vellora::shapes {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr float kTypeHeight = 0.68f;  // of the picture's
constexpr float kBorderWidth = 0.06f;

class Typeface {
 public:
  Typeface() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _library.reset(library);
    if (FT_New_Face(library, kFontFile, 0, &_face)) throw std::runtime_error(std::string("cannot read ") + kFontFile);
  }

  // FreeType counts in 64ths of a point, and at 72 dots per inch a point is one pixel.
  void SetHeight(float pixels) { FT_Set_Char_Size(_face, 0, static_cast<FT_F26Dot6>(pixels * 64), 72, 72); }

  // The result is the face's one glyph slot, overwritten by the next call here or to Width, so use
  // it before loading another letter.
  const FT_GlyphSlotRec& Glyph(char letter) {
    FT_Load_Char(_face, static_cast<unsigned char>(letter), FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
    return *_face->glyph;
  }

  float Width(const std::string& text) {
    float width = 0;
    for (const char letter : text) width += Glyph(letter).advance.x / 64.0f;
    return width;
  }

 private:
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
  FT_Face _face = nullptr;  // freed with the library
};

void Stamp(Image& image, const FT_GlyphSlotRec& glyph, Vec2 pen, const std::vector<Colour>& colours) {
  for (int row = 0; row < static_cast<int>(glyph.bitmap.rows); ++row) {
    for (int column = 0; column < static_cast<int>(glyph.bitmap.width); ++column) {
      // The pen stands on the baseline; bitmap_top counts upwards from it while the rows of the
      // image run down.
      const int x = std::lround(pen.x) + glyph.bitmap_left + column, y = std::lround(pen.y) - glyph.bitmap_top + row;
      if (x < 0 || y < 0 || x >= image.size.x || y >= image.size.y) continue;
      // Runs from -0.5 at the top of the picture to 1.5 at the bottom, so the gradient's 0 to 1
      // covers the middle half: rows 25 to 75 of 100.
      Colour colour = Gradient(colours, 2.0f * y / image.size.y - 0.5f);
      colour.a *= glyph.bitmap.buffer[row * glyph.bitmap.pitch + column] / 255.0f;
      image.At(x, y) = Over(colour, image.At(x, y));
    }
  }
}

}  // namespace

Image Letter(const std::string& text, glm::ivec2 size, const std::vector<Colour>& colours, Colour border) {
  const float borderWidth = kBorderWidth * size.y;
  float height = kTypeHeight * size.y;
  Typeface typeface;
  typeface.SetHeight(height);
  // Only ever shrinks: a text 300 wide with room for 240 gets 0.8 of the height. The lower bound
  // of 1 avoids dividing by zero for an empty text.
  height *= std::min(1.0f, (size.x - 4 * borderWidth) / std::max(typeface.Width(text), 1.0f));
  typeface.SetHeight(height);

  // Clear, but already in the border's colour, so soft edges do not pick up another one.
  Image image(size, Colour(Vec3(border), 0));
  const Vec2 start((size.x - typeface.Width(text)) / 2, size.y / 2.0f + height * 0.3f);
  const auto write = [&](Vec2 pen, const std::vector<Colour>& ink) {
    for (const char letter : text) {
      const FT_GlyphSlotRec& glyph = typeface.Glyph(letter);
      Stamp(image, glyph, pen, ink);
      pen.x += glyph.advance.x / 64.0f;
    }
  };
  for (float angle = 0; angle < 360; angle += 30) {
    // The extra 0.3 shifts the ring of twelve copies downwards, which makes the border heavier
    // below the letters than above.
    write(start + borderWidth * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)) + 0.3f), {border});
  }
  write(start, colours);
  return image;
}

}  // namespace vellora::shapes
