// Sets a text in lines. The result is in canvas units and the same at every window size.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/geometry.h"

namespace vellora::ui {

class Font;

inline constexpr float kLineHeight = 1.2f;  // of the font size

struct TextStyle {
  std::string font;  // empty for the default
  float fontSize = 24;
  float minFontSize = 0;  // above 0, the text shrinks as far as this to fit
  float lineSpacing = 1;
  float tracking = 0;          // extra room between letters, as a share of the size
  float wordSpacing = 0;       // likewise, at each blank
  float paragraphSpacing = 0;  // likewise, after each line break
  Vec2 align{0.5f};            // (0, 0) is bottom left
  bool bold = false;
  bool wrap = false;
  bool truncate = false;  // drops the lines that do not fit the height
  bool rich = true;
  bool kerning = true;
  // Digits, and the marks between them, stand with the same room between their ink, as a counter is read, rather
  // than as the typeface sets them in words.
  bool evenFigures = false;

  bool operator==(const TextStyle&) const = default;
};

struct Glyph {
  char32_t character = 0;
  Font* font = nullptr;
  float size = 0;
  std::optional<Colour> colour;  // from a tag
  Vec2 pen{0};                   // on the baseline
  float advance = 0;
  Box quad;  // around the ink; empty for a blank
};

struct TextBlock {
  std::vector<Glyph> glyphs;
  Vec2 size{0};
  float fontSize = 0;  // after best fit
  int lines = 0;
};

// The decoration around the letters.
struct TextEffects {
  float stroke = 0;
  Colour strokeColour{0, 0, 0, 1};
  float shadow = 0;
  Colour shadowColour{0, 0, 0, 0.4f};
};

TextBlock SetTextBlock(std::string_view text, const TextStyle& style, Box box);
std::string WithoutTags(std::string_view text);

}  // namespace vellora::ui
