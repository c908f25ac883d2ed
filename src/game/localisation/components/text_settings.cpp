/*
 * Reads the attributes of one record, marking the group of each one that is present, and then
 * brings the three sizes into a consistent order.
 */
#include "game/localisation/components/text_settings.h"

namespace vellora {

void TextSettings::Read(MarkupReader& read) {
  Take(read, FontBit, "font", font);
  Take(read, FontStyleBit, "fontStyle", fontStyle);
  // These four share a bit, so naming one makes the record decide them all; the others keep the
  // values they had before the read.
  Take(read, FontSizeBit, "fontSize", fontSize);
  Take(read, FontSizeBit, "bestFit", bestFit);
  Take(read, FontSizeBit, "minSize", minSize);
  Take(read, FontSizeBit, "maxSize", maxSize);
  Take(read, LineSpacingBit, "lineSpacing", lineSpacing);
  Take(read, AlignmentBit, "alignment", alignment);
  Take(read, AlignByGeometryBit, "alignByGeometry", alignByGeometry);
  Take(read, HorizontalOverflowBit, "horizontalOverflow", horizontalOverflow);
  Take(read, VerticalOverflowBit, "verticalOverflow", verticalOverflow);
  Take(read, TypewriterSpeedBit, "typewriterSpeed", typewriterSpeed);
  Take(read, PositionOffsetBit, "positionOffset", positionOffset);
  ValidateSize();
}

void TextSettings::ValidateSize() {
  constexpr int kLargestSize = 300;
  // The font size goes first because it bounds the other two, so that 0 <= minSize <= fontSize <=
  // maxSize <= 300. A fontSize of 60 raises a maxSize of 48 to 60.
  fontSize = std::clamp(fontSize, 0, kLargestSize);
  minSize = std::clamp(minSize, 0, fontSize);
  maxSize = std::clamp(maxSize, fontSize, kLargestSize);
}

}  // namespace vellora
