// One language's layout of a localised rich text.
#pragma once

#include <string>

#include "game/localisation/components/language_profile.h"

namespace vellora {

/// Which settings a text lets its profile decide; the others stay as its layout has them.
struct OverrideTMP {
  bool fontStyle = false;
  bool fontSize = false;
  bool characterSpacing = false;
  bool wordSpacing = false;
  bool lineSpacing = false;
  bool alignment = false;
  bool wordWrapping = false;
  bool overflow = false;

  void SetOverrideAll(bool value) { *this = {value, value, value, value, value, value, value, value}; }
};

struct TMPTextSettings : LanguageSettings {
  enum Bit {
    FontAssetBit,
    SpriteAssetBit,
    FontStyleBit,
    FontSizeBit,
    CharacterSpacingBit,
    WordSpacingBit,
    LineSpacingBit,
    ParagraphSpacingBit,
    KerningBit,
    AlignmentBit,
    WordWrappingBit,
    OverflowBit,
    MarginsBit,
    MaterialBit,
  };
  enum Style { kBold = 1 };
  /// One of the first three and one of the last three.
  enum Alignment { kLeft = 1, kCentre = 2, kRight = 4, kTop = 256, kMiddle = 512, kBottom = 1024 };

  static TMPTextSettings NewDefault() { return {}; }
  TMPTextSettings Clone() const { return *this; }
  void Read(MarkupReader& read);

  std::string fontAsset = "Fonts & Materials/LiberationSans SDF";
  int fontStyle = 0;
  float fontSize = 32;
  bool autoFontSize = false;
  float minFontSize = 16;
  float maxFontSize = 64;
  float characterSpacing = 0;  // in hundredths of the font size
  float lineSpacing = 0;       // likewise
  float wordSpacing = 0;       // likewise
  float paragraphSpacing = 0;  // likewise
  bool kerning = false;
  int alignment = kTop | kLeft;
  bool wordWrapping = true;
  int overflow = 0;  // 0 lets the text run past its box
  Vec4 margins{0};   // left, top, right, bottom

  // Part of the format, but the interface's text has nothing for these to set.
  std::string fontMaterial = fontAsset;
  std::string spriteAsset;
  float characterWidthAdjustment = 0;
  float lineSpacingAdjustment = 0;
  float wordWrappingRatios = 0.5f;
  int pageToDisplay = 1;
  std::string linkedText;
};

}  // namespace vellora
