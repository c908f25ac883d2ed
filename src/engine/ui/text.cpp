/*
 * Turns a string and a style into a laid-out block of glyphs, kept until the text, the style or
 * the box changes. The setters and Bind end in Refresh, which drops the block and, on fitted axes,
 * resizes the rectangle to the text. Block lays the text out again on demand, so Paint costs no
 * layout while nothing changes.
 */
#include "engine/ui/text.h"

#include "engine/ui/attributes.h"
#include "engine/ui/image.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text/font.h"

namespace vellora::ui {
namespace {

// Truncation has to be off because the box has no height and would lose every line; shrinking is
// off so that the result is the room at full size.
Vec2 Measure(std::string_view text, TextStyle style, bool wrap, float width) {
  style.wrap = wrap;
  style.truncate = false;
  style.minFontSize = 0;
  return SetTextBlock(text, style, {Vec2(0), Vec2(width, 0)}).size;
}

}  // namespace

void Text::Bind(Binder& bind) {
  bind.Field("text", _text);
  bind.Field("font", _style.font);
  bind.Field("fontSize", _style.fontSize);
  bind.Field("minFontSize", _style.minFontSize);
  bind.Field("lineSpacing", _style.lineSpacing);
  bind.Field("tracking", _style.tracking);
  bind.Field("evenFigures", _style.evenFigures);
  bind.Field("wrap", _style.wrap);
  bind.Field("rich", _style.rich);
  ReadSpot(bind, "align", _style.align);
  ReadInsets(bind, "textMargin", _margin);
  bind.Field("textColour", _tint);
  bind.Field("stroke", effects.stroke);
  bind.Field("strokeColour", effects.strokeColour);
  bind.Field("textShadow", effects.shadow);
  bind.Field("textShadowColour", effects.shadowColour);

  // On a button or an input, the colour and the size belong to the face.
  if (!Owner().Get<Image>()) {
    bind.Field("colour", _tint);
    // An axis without a size of its own takes it from the text. With a fitted width there is
    // nothing to wrap against, so wrapping goes off.
    _fit = GetRect().Unsized();
    _style.wrap = _style.wrap && !_fit.x;
  }
  glm::bvec2 fit(false);
  ReadAxes(bind, "fit", fit);
  _fit = _fit || fit;
  // The font is looked up only for its error, so that an unknown name is reported through the
  // binder.
  try {
    Font::Named(_style.font);
  } catch (const std::runtime_error& error) {
    bind.Fail(error.what());
  }
  Refresh();
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Refresh();
}

void Text::SetStyle(const TextStyle& style) {
  if (style == _style) return;
  _style = style;
  Refresh();
}

void Text::SetFontSize(float size) {
  TextStyle style = _style;
  style.fontSize = size;
  SetStyle(style);
}

void Text::SetFont(const std::string& name) {
  TextStyle style = _style;
  style.font = name;
  SetStyle(style);
}

void Text::SetMargin(Insets margin) {
  _margin = margin;
  Refresh();
}

float Text::PreferredWidth() const { return Measure(_text, _style, false, 0).x + _margin.Total().x; }

// An empty text still asks for the height of one line.
float Text::PreferredHeight() const {
  const float height = Measure(_text, _style, _style.wrap, TextBox().Size().x).y;
  return std::max(height, _style.fontSize * kLineHeight) + _margin.Total().y;
}

std::string Text::ShownText() const {
  if (_tint.a <= kInvisible) return {};
  return _style.rich ? WithoutTags(_text) : _text;
}

// The box is compared on each call, since the rectangle can change without any setter here being
// called.
const TextBlock& Text::Block() const {
  const Box box = TextBox();
  if (!_block || box != _blockBox) {
    _block = SetTextBlock(_text, _style, box);
    _blockBox = box;
  }
  return *_block;
}

// A wrapped text needs another height once its width changes. Refresh records the new width, which
// stops this from repeating on the next pass.
void Text::Arrange() {
  if (_fit.y && _style.wrap && GetRect().Extent().x != _fittedWidth) Refresh();
}

void Text::Paint(Painter& painter) {
  if (!_text.empty() && _tint.a > 0) painter.DrawText(Block(), effects, _tint, _revealed);
}

Box Text::TextBox() const { return GetRect().LocalBox().Inset(_margin); }

void Text::Refresh() {
  _block.reset();
  if (!glm::any(_fit)) return;
  Rect& rect = GetRect();
  // Width goes first, because PreferredHeight wraps at the width that the rectangle has by then.
  if (_fit.x) rect.SetExtent({PreferredWidth(), rect.Extent().y});
  if (_fit.y) rect.SetExtent({rect.Extent().x, PreferredHeight()});
  _fittedWidth = rect.Extent().x;
}

}  // namespace vellora::ui
