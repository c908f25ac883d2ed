/*
 * Wraps FreeType faces and answers with measures in shares of the font size, so that one cached
 * entry serves every size. The catalogue is read from the font list on first use and hands out
 * references to fonts that live as long as it does. For picks the font that can show a character,
 * Metrics and Kerning serve the layout, and Rasterise makes the picture with the same weight that
 * Metrics allowed for.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <fmt/format.h>

#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/io/assets.h"

namespace vellora::ui {
namespace {

constexpr const char* kFontList = "ui/fonts.xml";
constexpr float kBoldWeight = 0.03f;
constexpr float kSubpixels = 64;  // FreeType counts in 26.6 fixed point

// For example, 1.5 pixels become 96.
FT_Pos Fixed(float pixels) { return std::lround(pixels * kSubpixels); }

// Never closed, because faces held by statics may outlive any owner that we could give it.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened)) throw std::runtime_error("FreeType could not start");
    return opened;
  }();
  return library;
}

// The fonts sit in a map because its nodes never move: `standard` and the references from
// Font::Named point straight into it.
struct Catalogue {
  std::map<std::string, Font> fonts;
  Font* standard = nullptr;
  std::unique_ptr<Font> fallback;

  Catalogue() {
    pugi::xml_document document;
    const auto parsed = document.load_string(Assets::Read(kFontList).c_str());
    if (!parsed) throw std::runtime_error(fmt::format("{}: {}", kFontList, parsed.description()));
    const pugi::xml_node root = document.document_element();
    for (const pugi::xml_node node : root.children("Font")) {
      // The first font listed becomes the standard one, and a repeated name keeps its first entry.
      const auto added = fonts.try_emplace(node.attribute("name").value(), node.attribute("file").value(),
                                           node.attribute("weight").as_float());
      if (!standard) standard = &added.first->second;
    }
    if (!standard) throw std::runtime_error(fmt::format("{} lists no font", kFontList));
    fallback = std::make_unique<Font>(root.attribute("fallback").value(), 0.0f);
  }
};

Catalogue& Fonts() {
  static Catalogue catalogue;
  return catalogue;
}

// Replaces the glyph by its outer border, which fills the inside as well, and frees the old one.
// Without a stroker the glyph stays as it was.
void Grow(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library(), &stroker)) return;
  FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

// Spreads the one coverage byte of each pixel into four: three of white, then the alpha. Rows are
// found by the pitch, as FreeType may pad them beyond the width.
GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphPicture picture{Bitmap(source.width, source.rows), Vec2(glyph.left, glyph.top)};
  auto out = picture.bitmap.pixels.begin();
  for (unsigned y = 0; y < source.rows; ++y) {
    for (unsigned x = 0; x < source.width; ++x) {
      out = std::fill_n(out, 3, uint8_t{255});
      *out++ = source.buffer[y * source.pitch + x];
    }
  }
  return picture;
}

}  // namespace

Font& Font::Named(const std::string& name) {
  if (name.empty()) return *Fonts().standard;
  const auto found = Fonts().fonts.find(name);
  if (found == Fonts().fonts.end()) throw std::runtime_error(fmt::format("{} has no font '{}'", kFontList, name));
  return found->second;
}

Font::Font(std::string file, float weight) : _file(std::move(file)), _weight(weight) {
  FT_Face face = nullptr;
  if (FT_New_Face(Library(), _file.c_str(), 0, &face)) throw std::runtime_error("Cannot read the font " + _file);
  _face.reset(face, FT_Done_Face);
}

// Index 0 is the face's sign for a missing character. When the fallback lacks it too, this font
// stays and shows its own missing glyph. The fallback comes in its regular weight, even for a bold
// font.
Font& Font::For(char32_t character) {
  if (Metrics(character).index != 0) return *this;
  Font& fallback = *Fonts().fallback;
  return fallback.Metrics(character).index != 0 ? fallback : *this;
}

// Made on first use from the same file, with the extra weight on top: 0.02 becomes 0.05.
Font& Font::Bold() {
  if (!_bold) _bold = std::make_unique<Font>(_file, _weight + kBoldWeight);
  return *_bold;
}

// The entry is stored before loading, so a glyph that fails to load keeps a zero advance and an
// empty box and isn't tried again. References stay valid as the cache grows, because an
// unordered_map doesn't move its elements.
const GlyphMetrics& Font::Metrics(char32_t character) {
  const auto [entry, isNew] = _metrics.try_emplace(character);
  GlyphMetrics& metrics = entry->second;
  if (!isNew) return metrics;

  metrics.index = FT_Get_Char_Index(_face.get(), character);
  if (FT_Load_Glyph(_face.get(), metrics.index, FT_LOAD_NO_SCALE)) return metrics;
  const FT_Glyph_Metrics& raw = _face->glyph->metrics;
  const float em = _face->units_per_EM;
  // The unscaled values are in font units: with 1000 to the em, an advance of 600 and a weight of
  // 0.03 give 0.63.
  metrics.advance = raw.horiAdvance / em + _weight;
  if (raw.width > 0) {
    // The vertical bearing is the top of the ink, so taking off the height gives its bottom, which
    // is negative for a descender.
    const Vec2 corner = Vec2(raw.horiBearingX, raw.horiBearingY - raw.height) / em;
    metrics.ink = {corner, corner + Vec2(raw.width, raw.height) / em + _weight};
  }
  return metrics;
}

float Font::Kerning(char32_t left, char32_t right) {
  FT_Vector kerning{};
  FT_Get_Kerning(_face.get(), Metrics(left).index, Metrics(right).index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / _face->units_per_EM;
}

GlyphPicture Font::Rasterise(char32_t character, float pixels, float stroke) {
  const unsigned index = Metrics(character).index;
  FT_Face face = _face.get();
  // At 72 dots an inch a point is a pixel, so the size can be given in pixels.
  if (FT_Set_Char_Size(face, 0, Fixed(pixels), 72, 72)) return {};
  // Hinting would shift the shape away from the unscaled measures, and an embedded bitmap would
  // have no outline to thicken or stroke.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
  if (_weight > 0) FT_Outline_Embolden(&face->glyph->outline, Fixed(_weight * pixels));

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph)) return {};
  if (stroke > 0) Grow(glyph, stroke);
  GlyphPicture picture;
  // FreeType returns 0 on success, and then `glyph` is the new bitmap and the old glyph is freed.
  // On failure it is still the old one, so the release below fits both cases.
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return picture;
}

}  // namespace vellora::ui
