/*
 * Copies the attributes that are present into a record and marks their groups in its overrides, by
 * which the profile later chooses between this record and the default one. Values are stored as
 * they are read, with no clamping.
 */
#include "game/localisation/components/tmp_text_settings.h"

namespace vellora {

void TMPTextSettings::Read(MarkupReader& read) {
  Take(read, FontAssetBit, "fontAsset", fontAsset);
  Take(read, MaterialBit, "fontMaterial", fontMaterial);
  Take(read, SpriteAssetBit, "spriteAsset", spriteAsset);
  Take(read, FontStyleBit, "fontStyle", fontStyle);
  // Six attributes share this bit, so a language that names only fontSize also decides
  // autoFontSize and the limits, with the values copied from the default record.
  Take(read, FontSizeBit, "fontSize", fontSize);
  Take(read, FontSizeBit, "autoFontSize", autoFontSize);
  Take(read, FontSizeBit, "minFontSize", minFontSize);
  Take(read, FontSizeBit, "maxFontSize", maxFontSize);
  Take(read, FontSizeBit, "characterWidthAdjustment", characterWidthAdjustment);
  Take(read, FontSizeBit, "lineSpacingAdjustment", lineSpacingAdjustment);
  Take(read, CharacterSpacingBit, "characterSpacing", characterSpacing);
  Take(read, WordSpacingBit, "wordSpacing", wordSpacing);
  Take(read, LineSpacingBit, "lineSpacing", lineSpacing);
  Take(read, ParagraphSpacingBit, "paragraphSpacing", paragraphSpacing);
  Take(read, KerningBit, "kerning", kerning);
  Take(read, AlignmentBit, "alignment", alignment);
  // Shares the bit of alignment, so naming this alone makes the record decide the alignment too.
  Take(read, AlignmentBit, "wordWrappingRatios", wordWrappingRatios);
  Take(read, WordWrappingBit, "wordWrapping", wordWrapping);
  Take(read, OverflowBit, "overflow", overflow);
  Take(read, OverflowBit, "pageToDisplay", pageToDisplay);
  Take(read, OverflowBit, "linkedText", linkedText);
  Take(read, MarginsBit, "margins", margins);
}

}  // namespace vellora
