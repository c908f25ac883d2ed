/*
 * Passes translations and profile settings on to the text of the same object, and draws nothing
 * itself. Bind turns the names in the markup into override flags, and ApplyProfile uses these to
 * choose which settings replace those in the label's style. UpdateContent shows the translation of
 * the text name, and falls back on the text last given to SetText.
 */
#include "game/localisation/components/localized_tmp_text.h"

#include "engine/ui/text.h"

namespace vellora {
namespace {

using enum TMPTextSettings::Bit;

// A new flag in OverrideTMP needs a row here before the markup can name it.
constexpr std::pair<std::string_view, bool OverrideTMP::*> kFlags[] = {
    {"fontStyle", &OverrideTMP::fontStyle},
    {"fontSize", &OverrideTMP::fontSize},
    {"characterSpacing", &OverrideTMP::characterSpacing},
    {"wordSpacing", &OverrideTMP::wordSpacing},
    {"lineSpacing", &OverrideTMP::lineSpacing},
    {"alignment", &OverrideTMP::alignment},
    {"wordWrapping", &OverrideTMP::wordWrapping},
    {"overflow", &OverrideTMP::overflow},
};

// Gives fractions of the box from its lower left corner: kRight | kMiddle, 4 + 512, becomes (1,
// 0.5). With no bit set for a direction, the result is left or top.
Vec2 SpotOf(int alignment) {
  using enum TMPTextSettings::Alignment;
  return {alignment & kRight    ? 1
          : alignment & kCentre ? 0.5f
                                : 0,
          alignment & kBottom   ? 0
          : alignment & kMiddle ? 0.5f
                                : 1};
}

}  // namespace

void LocalizedTMPText::Bind(Binder& bind) {
  ProfiledText::Bind(bind);
  std::vector<std::string> names;
  bind.Field("overrides", names);
  for (const std::string& name : names) {
    const auto* flag = std::ranges::find(kFlags, name, [](const auto& entry) { return entry.first; });
    if (flag == std::end(kFlags)) bind.Fail("\"" + name + "\" is not a setting that a profile can override");
    _overrideTMP.*flag->second = true;
  }
}

ui::Text* LocalizedTMPText::Label() const { return Owner().Get<ui::Text>(); }

void LocalizedTMPText::SetTextName(std::string textName) {
  // Cleared first, so that UpdateContent cannot fall back on the old text if the new name has no
  // translation. This happens even when the name is unchanged and Rename returns at once.
  _targetText.clear();
  Rename(std::move(textName));
}

void LocalizedTMPText::SetText(std::string text) {
  _targetText = std::move(text);
  if (Label()) Label()->SetText(_targetText);
}

std::string LocalizedTMPText::GetText() const { return Label() ? Label()->GetText() : ""; }

void LocalizedTMPText::UpdateContent() {
  if (languageIndex() < 0 || !Label()) return;
  std::string text = LocalizationManager::GetText(textName());
  if (text.empty()) text = _targetText;
  // With neither a translation nor a given text, the label keeps the words it has.
  if (!text.empty()) Label()->SetText(std::move(text));
}

void LocalizedTMPText::ApplyProfile() {
  ui::Text* label = Label();
  if (!label) return;
  const Profile& settings = validProfile();
  ui::TextStyle style = label->Style();

  if (!settings[FontAssetBit].fontAsset.empty()) style.font = settings[FontAssetBit].fontAsset;
  if (_overrideTMP.fontStyle) style.bold = settings[FontStyleBit].fontStyle & TMPTextSettings::kBold;
  if (_overrideTMP.fontSize) style.fontSize = settings[FontSizeBit].fontSize;
  // Automatic sizing needs no override flag, and comes after the fixed size because it replaces
  // that with the upper limit.
  if (settings[FontSizeBit].autoFontSize) {
    style.fontSize = settings[FontSizeBit].maxFontSize;
    style.minFontSize = settings[FontSizeBit].minFontSize;
  }
  if (_overrideTMP.characterSpacing) style.tracking = settings[CharacterSpacingBit].characterSpacing / 100;
  // The setting is an addition to one full line, in hundredths: 20 gives 1.2, and 0 gives 1.
  if (_overrideTMP.lineSpacing) style.lineSpacing = 1 + settings[LineSpacingBit].lineSpacing / 100;
  if (_overrideTMP.wordSpacing) style.wordSpacing = settings[WordSpacingBit].wordSpacing / 100;
  style.paragraphSpacing = settings[ParagraphSpacingBit].paragraphSpacing / 100;
  style.kerning = settings[KerningBit].kerning;
  if (_overrideTMP.alignment) style.align = SpotOf(settings[AlignmentBit].alignment);
  if (_overrideTMP.wordWrapping) style.wrap = settings[WordWrappingBit].wordWrapping;
  if (_overrideTMP.overflow) style.truncate = settings[OverflowBit].overflow != 0;
  label->SetStyle(style);

  const Vec4 margins = settings[MarginsBit].margins;
  label->SetMargin({margins[0], margins[1], margins[2], margins[3]});
}

}  // namespace vellora
