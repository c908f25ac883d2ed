// Puts a translation on the text of the same object, laid out by a profile.
//
//   <Text component="LocalizedTMPTextUI" textName="PERFECT_GRIND" profile="text/title" overrides="fontSize alignment"/>
#pragma once

#include "game/localisation/components/localized_component.h"
#include "game/localisation/components/profiled_text.h"
#include "game/localisation/components/tmp_text_settings.h"

namespace vellora {

namespace ui {
class Text;
}

class LocalizedTMPText : public ProfiledText<LocalizedTMPText, TMPTextSettings, LocalizedComponent> {
 public:
  void Bind(Binder& bind) override;

  void SetTextName(std::string textName) override;
  /// Shows at once, and survives a change of language only while there is no text name.
  void SetText(std::string text) override;
  std::string GetText() const;

  void UpdateContent() override;
  void ApplyProfile();

  OverrideTMP _overrideTMP;

 private:
  ui::Text* Label() const;

  std::string _targetText;
};

class LocalizedTMPTextMesh : public LocalizedTMPText {};
class LocalizedTMPTextUI : public LocalizedTMPText {};

using LocalizedTMPTextProfile = LocalizedTMPText::Profile;

}  // namespace vellora
