// One language's layout of a self-drawing localised text.
#pragma once

#include <string>

#include "game/localisation/components/language_profile.h"

namespace vellora {

struct TextSettings : LanguageSettings {
  enum Bit {
    FontBit,
    FontStyleBit,
    FontSizeBit,
    LineSpacingBit,
    AlignmentBit,
    AlignByGeometryBit,
    HorizontalOverflowBit,
    VerticalOverflowBit,
    TypewriterSpeedBit,
    PositionOffsetBit,
  };

  static TextSettings NewDefault() { return {}; }
  TextSettings Clone() const { return *this; }
  void Read(MarkupReader& read);
  void ValidateSize();

  std::string font = "Arial.ttf";
  int fontStyle = 0;  // 1 bold
  int fontSize = 16;
  float lineSpacing = 1;
  int alignment = 0;  // 0 to 8, row by row from the upper left
  bool alignByGeometry = false;
  int horizontalOverflow = 0;  // 0 wraps, 1 overflows
  int verticalOverflow = 1;    // 0 truncates, 1 overflows
  bool bestFit = false;
  int minSize = 8;
  int maxSize = 48;
  float typewriterSpeed = 30;  // characters a second
  Vec2 positionOffset{0};
};

}  // namespace vellora
