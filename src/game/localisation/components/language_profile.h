// Layout settings that many texts share, with a record for each language that needs its own.
//
//   <Profile fontSize="28">
//     <Language type="de" fontSize="24"/>
//   </Profile>
//
// A language overrides the groups of settings that it names, and takes the rest from the default record.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/markup.h"
#include "game/localisation/tables/localization_manager.h"

namespace vellora {

/// What every settings record has.
struct LanguageSettings {
  std::string languageType;
  int overrides = 0;  // a bit for each group of settings

  bool hasOverride() const { return overrides != 0; }

 protected:
  /// Reads one setting of a group, and marks the group when the attribute is there.
  void Take(MarkupReader& read, int bit, std::string_view attribute, auto& value) {
    if (read.Field(attribute, value)) overrides |= 1 << bit;
  }
};

/// `Text` has `ApplyProfile()`, which is called when it registers and whenever the current record changes.
template <class Settings, class Text>
class LanguageProfile : public Referable {
 public:
  /// For texts that name no profile.
  static std::shared_ptr<LanguageProfile> defaultProfile() {
    static const auto profile = std::make_shared<LanguageProfile>();
    return profile;
  }

  /// Texts that name the same file share one profile.
  static std::shared_ptr<LanguageProfile> Load(const std::string& path) {
    static std::map<std::string, std::weak_ptr<LanguageProfile>> loaded;
    auto profile = loaded[path].lock();
    if (!profile) loaded[path] = profile = FromMarkup(Markup::Load(path));
    return profile;
  }

  static std::shared_ptr<LanguageProfile> FromMarkup(const Markup& root) {
    auto profile = std::make_shared<LanguageProfile>();
    MarkupReader::Read(root, [&](MarkupReader& read) { profile->_defaultSettings.Read(read); });
    for (const Markup& row : root.children)
      MarkupReader::Read(row, [&](MarkupReader& read) { profile->ReadLanguage(read); });
    return profile;
  }

  /// The languages' records, as they would be stored.
  std::vector<Settings> LanguageSettingsArray() const {
    std::vector<Settings> records;
    for (const auto& [type, record] : _languageSettings) records.push_back(record);
    return records;
  }

  void Register(Text& text) {
    if (_textList.empty()) {
      UpdateSettings();
      LocalizationManager::beforeContentsChange.Connect(this, [this] { BeforeContentsChange(); });
    }
    text.ApplyProfile();
    _textList.push_back(&text);
  }

  void Unregister(Text& text) {
    std::erase(_textList, &text);
    if (_textList.empty()) LocalizationManager::beforeContentsChange.Disconnect(this);
  }

  bool Contains(const Text& text) const { return std::ranges::count(_textList, &text) > 0; }

  /// The record that decides this group of settings.
  const Settings& operator[](int bit) const {
    return _currentSettings->overrides & (1 << bit) ? *_currentSettings : _defaultSettings;
  }

  void UpdateSettings() {
    const auto found = _languageSettings.find(LocalizationManager::languageType());
    _currentSettings = found != _languageSettings.end() ? &found->second : &_defaultSettings;
  }

  void Reset() {
    _defaultSettings = Settings::NewDefault();
    _currentSettings = &_defaultSettings;
  }

 private:
  void ReadLanguage(MarkupReader& read) {
    Settings record = _defaultSettings;
    record.overrides = 0;
    read.RequiredField("type", record.languageType);
    record.Read(read);
    if (!_languageSettings.emplace(record.languageType, record).second) read.Fail("this language is listed twice");
  }

  // Before the texts get their new words, so that those are laid out once.
  void BeforeContentsChange() {
    const Settings* before = _currentSettings;
    UpdateSettings();
    if (_currentSettings == before) return;
    for (Text* text : _textList) text->ApplyProfile();
  }

  Settings _defaultSettings;
  std::map<std::string, Settings> _languageSettings;
  const Settings* _currentSettings = &_defaultSettings;
  std::vector<Text*> _textList;
};

}  // namespace vellora
