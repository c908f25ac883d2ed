// A typeface from content/ui/fonts.xml: the measures of its characters, and their pictures at any size.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/bitmap.h"
#include "engine/ui/geometry.h"

struct FT_FaceRec_;

namespace vellora::ui {

// In shares of the font size, from the pen.
struct GlyphMetrics {
  unsigned index = 0;
  float advance = 0;
  Box ink;
};

struct GlyphPicture {
  Bitmap bitmap;   // white, with the coverage as alpha
  Vec2 corner{0};  // its top left, in pixels from the pen
};

class Font {
 public:
  // The empty name gives the default font; an unknown one throws.
  static Font& Named(const std::string& name);

  // `weight` thickens every stroke by that share of the size.
  Font(std::string file, float weight);

  // This font, or the fallback when only that has the character.
  Font& For(char32_t character);
  Font& Bold();

  const GlyphMetrics& Metrics(char32_t character);
  float Kerning(char32_t left, char32_t right);
  float CapHeight() { return Metrics('H').ink.max.y; }

  // A `stroke` above 0 gives the character grown by that many pixels on every side.
  GlyphPicture Rasterise(char32_t character, float pixels, float stroke);

 private:
  std::string _file;
  float _weight;
  std::shared_ptr<FT_FaceRec_> _face;
  std::unique_ptr<Font> _bold;
  std::unordered_map<char32_t, GlyphMetrics> _metrics;
};

}  // namespace vellora::ui
