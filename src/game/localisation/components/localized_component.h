// The base of components that follow the current language while they are enabled.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/localisation/tables/localization_manager.h"

namespace vellora {

/// Makes any kind of component a localised content.
template <class Base>
class Localized : public Base, public ILocalizedContent {
 public:
  int languageIndex() const override { return _languageIndex; }
  void SetLanguageIndex(int index) override {
    _languageIndex = index;
    if (index >= 0) UpdateContent();
  }
  bool managed() const { return _contentId >= 0; }

  void OnEnabled() override { _contentId = LocalizationManager::AddContent(*this); }
  void OnDisabled() override { LocalizationManager::RemoveContent(std::exchange(_contentId, -1)); }

  /// Shows the current language.
  virtual void UpdateContent() = 0;

 private:
  int _languageIndex = -1;
  int _contentId = -1;
};

class LocalizedComponent : public Localized<Component> {
 public:
  // Those that show a text keep what they are given.
  virtual void SetTextName(std::string /*textName*/) {}  // NOLINT(performance-unnecessary-value-param)
  virtual void SetText(std::string /*text*/) {}          // NOLINT(performance-unnecessary-value-param)
};

// Markers that older layouts may carry.
class CalculateSizeLocalizedText : public Component {};
class ConvertToLocalizedTMP : public Component {};
class TextCustom : public Component {};
class TextLocalized : public Component {};

/// A language and the fonts that suit it.
struct LocalizedItem {
  std::string languageName;
  std::string languageCode;
  std::string tmpFont;
  std::string engineFont;
};

}  // namespace vellora
