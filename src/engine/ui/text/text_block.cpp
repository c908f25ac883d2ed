/*
 * Lays out a text in three steps: Shape turns characters into glyphs with fonts, sizes and
 * advances, BreakLines groups them into lines, and Place gives them positions in the box.
 * SetTextBlock repeats the first two at smaller sizes while the text is too large and shrinking is
 * allowed. Lines refer to glyphs by index, so the two lists must be cut together. The vertical
 * axis points up.
 */
#include "engine/ui/text/text_block.h"

#include <algorithm>
#include <span>

#include "engine/core/text.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace vellora::ui {
namespace {

constexpr float kSlack = 0.01f;  // keeps a text that was measured to fit from breaking over rounding

// Covers the glyphs from `first` up to but not including `end`. The width leaves out trailing
// blanks, and the font size is that of the largest glyph.
struct Line {
  size_t first = 0, end = 0;
  float width = 0;
  float fontSize = 0;
};

struct Draft {
  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  Vec2 size{0};
};

// Includes the line break.
bool IsBlank(const Glyph& glyph) { return glyph.character <= ' '; }

bool IsFigure(char32_t character) {
  return (character >= '0' && character <= '9') || character == ',' || character == '.';
}

// The room that the typeface leaves around a zero, which is how far apart it means its figures to stand.
float FigureGap(Font& font) {
  const GlyphMetrics& zero = font.Metrics('0');
  return zero.advance - zero.ink.Size().x;
}

// Sets `previous` so that the ink of `next` follows its own after the figure gap.
void SpaceEvenly(Glyph& previous, const Glyph& next) {
  const float previousInkEnd = previous.font->Metrics(previous.character).ink.max.x * previous.size;
  const float nextInkStart = next.font->Metrics(next.character).ink.min.x * next.size;
  previous.advance = previousInkEnd + FigureGap(*next.font) * next.size - nextInkStart;
}

std::vector<Glyph> Shape(std::span<const MarkedCharacter> characters, const TextStyle& style, float fontSize) {
  Font& regular = Font::Named(style.font);
  std::vector<Glyph> glyphs;
  glyphs.reserve(characters.size());
  for (const MarkedCharacter& marked : characters) {
    // Leaves a single break of a carriage return and line feed pair.
    if (marked.character == '\r') continue;
    Glyph glyph;
    glyph.character = marked.character < ' ' && marked.character != '\n' ? U' ' : marked.character;
    glyph.font = &(style.bold || marked.bold ? regular.Bold() : regular).For(glyph.character);
    // Marked sizes shrink along with the text: a 60 in a style of 40 that is now set at 30 becomes
    // 45.
    glyph.size = marked.size ? *marked.size * fontSize / style.fontSize : fontSize;
    glyph.colour = marked.colour;
    if (glyph.character != '\n') {
      const float extra = style.tracking + (IsBlank(glyph) ? style.wordSpacing : 0);
      glyph.advance = (glyph.font->Metrics(glyph.character).advance + extra) * glyph.size;
    }
    // Kerning indexes belong to one face, so neighbours from different fonts keep their plain
    // advances.
    const bool sameFont = !glyphs.empty() && glyphs.back().font == glyph.font;
    if (sameFont && style.evenFigures && IsFigure(glyphs.back().character) && IsFigure(glyph.character)) {
      SpaceEvenly(glyphs.back(), glyph);
    } else if (sameFont && style.kerning) {
      glyphs.back().advance += glyph.font->Kerning(glyphs.back().character, glyph.character) * glyph.size;
    }
    glyphs.push_back(glyph);
  }
  return glyphs;
}

// Where the line that starts at `first` ends: after a line break, after the last blank that fits, or inside a word
// that is longer than the line.
size_t LineEnd(const std::vector<Glyph>& glyphs, size_t first, float width) {
  size_t afterBlank = first;
  float x = 0;
  for (size_t i = first; i < glyphs.size(); ++i) {
    if (glyphs[i].character == '\n') return i + 1;
    x += glyphs[i].advance;
    // A blank never starts a new line itself, so blanks may hang over the edge. Requiring `i >
    // first` below puts at least one glyph on each line, without which BreakLines would not
    // advance in a very narrow box.
    if (IsBlank(glyphs[i])) {
      afterBlank = i + 1;
    } else if (x > width + kSlack && i > first) {
      return afterBlank > first ? afterBlank : i;
    }
  }
  return glyphs.size();
}

Line MeasureLine(const std::vector<Glyph>& glyphs, size_t first, size_t end) {
  Line line{first, end};
  float x = 0;
  for (size_t i = first; i < end; ++i) {
    x += glyphs[i].advance;
    if (!IsBlank(glyphs[i])) line.width = x;
    // Blanks and the line break count here, which gives an empty line its height.
    line.fontSize = std::max(line.fontSize, glyphs[i].size);
  }
  return line;
}

// With the room that it keeps from the line above.
float HeightOf(const Line& line, const std::vector<Glyph>& glyphs, const TextStyle& style) {
  if (line.first == 0) return line.fontSize * kLineHeight;
  const bool opensParagraph = glyphs[line.first - 1].character == '\n';
  return line.fontSize * (kLineHeight * style.lineSpacing + (opensParagraph ? style.paragraphSpacing : 0));
}

Draft BreakLines(std::vector<Glyph> glyphs, const TextStyle& style, Vec2 room, bool truncate) {
  Draft draft;
  draft.glyphs = std::move(glyphs);
  const float width = style.wrap ? room.x : std::numeric_limits<float>::infinity();
  // A break belongs to the line that it ends, so one at the very end of the text adds no further
  // line.
  for (size_t first = 0; first < draft.glyphs.size(); first = draft.lines.back().end) {
    const Line line = MeasureLine(draft.glyphs, first, LineEnd(draft.glyphs, first, width));
    const float height = HeightOf(line, draft.glyphs, style);
    // Only whole lines are dropped. The glyphs are cut at the same point, so that none is left
    // without a line and a position.
    if (truncate && draft.size.y + height > room.y + kSlack) {
      draft.glyphs.resize(first);
      break;
    }
    draft.lines.push_back(line);
    draft.size = {std::max(draft.size.x, line.width), draft.size.y + height};
  }
  return draft;
}

// Capitals are centred in their line, so that a caption looks centred on its button in any typeface.
void Place(Draft& draft, const TextStyle& style, Box box) {
  const float capHeight = Font::Named(style.font).CapHeight();
  // Starts at the top edge of the text and steps down by each line's height. In a box 100 high
  // from 0, a text of 40 aligned at 0.5 starts at 30 + 40 = 70.
  float bottom = box.min.y + (box.Size().y - draft.size.y) * style.align.y + draft.size.y;
  for (const Line& line : draft.lines) {
    bottom -= HeightOf(line, draft.glyphs, style);
    // The baseline is raised by half of what the capitals leave of the line height. Extra line and
    // paragraph spacing doesn't count, so it stays above the line.
    Vec2 pen(box.min.x + (box.Size().x - line.width) * style.align.x,
             bottom + line.fontSize * (kLineHeight - capHeight) / 2);
    for (Glyph& glyph : std::span(draft.glyphs).subspan(line.first, line.end - line.first)) {
      // Blanks get a quad without area, but still move the pen.
      const Box ink = IsBlank(glyph) ? Box{} : glyph.font->Metrics(glyph.character).ink;
      glyph.pen = pen;
      glyph.quad = {pen + ink.min * glyph.size, pen + ink.max * glyph.size};
      pen.x += glyph.advance;
    }
  }
}

}  // namespace

TextBlock SetTextBlock(std::string_view text, const TextStyle& style, Box box) {
  // Also keeps Shape from dividing by a zero size.
  if (style.fontSize <= 0) return {};
  const auto characters = ReadRichText(text, style.rich);
  const Vec2 room = box.Size();
  float fontSize = style.fontSize;
  Draft draft = BreakLines(Shape(characters, style, fontSize), style, room, false);
  // Tries sizes one unit apart until both axes fit or the minimum is reached: from 20.5 down to
  // 18, that is 19.5, 18.5 and 18. Each try shapes and wraps again, since smaller glyphs may break
  // elsewhere.
  while (style.minFontSize > 0 && fontSize > style.minFontSize &&
         glm::any(glm::greaterThan(draft.size, room + kSlack))) {
    fontSize = std::max(fontSize - 1, style.minFontSize);
    draft = BreakLines(Shape(characters, style, fontSize), style, room, false);
  }
  // Cutting waits until shrinking is over, because a shortened draft would seem to fit at once.
  if (style.truncate) draft = BreakLines(std::move(draft.glyphs), style, room, true);
  Place(draft, style, box);
  return {std::move(draft.glyphs), draft.size, fontSize, static_cast<int>(draft.lines.size())};
}

// Uses the same reader as the layout, so text in brackets that would be drawn stays in.
std::string WithoutTags(std::string_view text) {
  std::u32string plain;
  for (const MarkedCharacter& marked : ReadRichText(text, true)) plain += marked.character;
  return EncodeUtf8(plain);
}

}  // namespace vellora::ui
