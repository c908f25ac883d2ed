/*
 * Turns a profile's settings into a text style, and keeps four vertices for each glyph with the
 * typewriter's timing in their z. Changes of text, style or typewriter only mark the mesh as
 * dirty; Arrange lays out the text first and then rebuilds the mesh if it is dirty or the box has
 * changed. Paint takes the revealed count from the material and shifts the drawing by the offset
 * stored at the last rebuild.
 */
#include "game/localisation/components/localized_text.h"

#include "engine/ui/paint/painter.h"

namespace vellora {

using enum TextSettings::Bit;

std::shared_ptr<TextMaterial> LocalizedText::DefaultMaterial() {
  static const auto shared = std::make_shared<TextMaterial>();
  return shared;
}

void LocalizedText::Bind(Binder& bind) {
  ProfiledText::Bind(bind);
  bind.Field("typewriter", _typewriter);
}

void LocalizedText::SetText(std::string text) {
  Text::SetText(std::move(text));
  _verticesDirty = true;
}

void LocalizedText::SetRichText(bool rich) {
  ui::TextStyle style = Style();
  _verticesDirty |= std::exchange(style.rich, rich) != rich;
  SetStyle(style);
}

void LocalizedText::SetTypewriter(bool on) { _verticesDirty |= std::exchange(_typewriter, on) != on; }

void LocalizedText::UpdateContent() { SetText(LocalizationManager::GetText(textName())); }

void LocalizedText::ApplyProfile() {
  const Profile& settings = validProfile();
  const TextSettings& size = settings[FontSizeBit];
  // The anchor counts rows downwards, while the style's fractions grow upwards: 5, the middle
  // right, gives (2, 2 - 1) / 2 = (1, 0.5).
  const int anchor = settings[AlignmentBit].alignment;
  // The style is built afresh, so rich has to be carried over from the old one; no profile sets
  // it.
  SetStyle({
      .font = settings[FontBit].font,
      .fontSize = static_cast<float>(size.bestFit ? size.maxSize : size.fontSize),
      .minFontSize = static_cast<float>(size.bestFit ? size.minSize : 0),
      .lineSpacing = settings[LineSpacingBit].lineSpacing,
      .align = Vec2(anchor % 3, 2 - anchor / 3) / 2.0f,
      .bold = (settings[FontStyleBit].fontStyle & 1) != 0,
      .wrap = settings[HorizontalOverflowBit].horizontalOverflow == 0,
      .truncate = settings[VerticalOverflowBit].verticalOverflow == 0,
      .rich = richText(),
  });
  _verticesDirty = true;
}

void LocalizedText::Arrange() {
  Text::Arrange();
  if (_verticesDirty || TextBox() != _builtFor) BuildMesh();
}

Vec2 LocalizedText::Offset() const {
  const Vec2 offset = validProfile()[PositionOffsetBit].positionOffset;
  if (!validProfile()[AlignByGeometryBit].alignByGeometry) return offset;

  // Aligns the ink itself, and not the lines that it stands on.
  std::optional<ui::Box> ink;
  for (const ui::Glyph& glyph : Block().glyphs) {
    if (!glyph.quad.Empty()) ink = ink.value_or(glyph.quad).Union(glyph.quad);
  }
  // Brings the aligned point of the ink onto that of the box: centred ink from 10 to 50 in a box
  // from 0 to 100 moves by 50 - 30 = 20. With no ink, only the profile's offset counts.
  return ink ? offset + TextBox().At(Style().align) - ink->At(Style().align) : offset;
}

void LocalizedText::BuildMesh() {
  _vertices.clear();
  _typewriterCharacterCount = 0;
  _offset = Offset();
  for (const ui::Glyph& glyph : Block().glyphs) {
    // Glyphs with an empty quad take no number, so the typewriter spends no time on them.
    const bool isNumbered = _typewriter && !glyph.quad.Empty();
    const int number = isNumbered ? _typewriterCharacterCount++ : 0;
    for (const Vec2 corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
      _vertices.emplace_back(glyph.quad.At(corner) + _offset,
                             isNumbered ? static_cast<float>(number) + corner.x / 2 : 0);
    }
  }
  _builtFor = TextBox();
  _verticesDirty = false;
}

void LocalizedText::Paint(ui::Painter& painter) {
  // A material without a count shows the whole text, since infinity lies beyond the number of
  // every glyph.
  const bool isTyped = _typewriter && material && material->contains(ShaderIDs::characterCount);
  SetRevealed(isTyped ? material->at(ShaderIDs::characterCount) : std::numeric_limits<float>::infinity());

  const ui::Placement unshifted = painter.easel.placement;
  painter.easel.placement = unshifted * ui::Placement{.origin = _offset};
  Text::Paint(painter);
  painter.easel.placement = unshifted;
}

}  // namespace vellora
