/*
 * Brings the localisation tables up in a chain: copy the packaged files to the persistent folder,
 * load the meta table from there, then the language, then mark the service ready. The steps after
 * the copying run from callbacks of LocalizationManager's queue, so Initialize returns before the
 * service is ready. Translated texts come from the built-in table first, whether or not the chain
 * has ended.
 */
#include "game/localisation/service/game_localization_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/markup.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "game/localisation/service/tracking_name_by_id.h"
#include "game/localisation/tables/localization_manager.h"

namespace vellora {
namespace {

constexpr int kLanguageAttempts = 2;

void RefreshCopy(const std::string& path) {
  try {
    // Without a packaged file an earlier copy stays as it was. A FileError is only logged, and the
    // start goes on with what the folder holds.
    if (Assets::Exists(path)) Files::Write(Files::Persistent(path), Assets::Read(path));
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
}

std::map<std::string, std::string> ReadCountries() {
  std::map<std::string, std::string> countries;
  for (const Markup& row : Markup::Load("text/countries").children) {
    MarkupReader::Read(row, [&](MarkupReader& read) {
      std::string code, name;
      read.RequiredField("code", code);
      read.RequiredField("name", name);
      countries[code] = " " + name;
    });
  }
  return countries;
}

}  // namespace

const std::map<std::string, std::string>& GameLocalizationService::CountryCodesNamesMapping() {
  static const auto countries = ReadCountries();
  return countries;
}

void GameLocalizationService::Initialize() {
  if (_isInited) return;
  Current = this;
  SetCurrentLanguage(kDefaultLanguage);
  // Folder and names must match what LoadTask reads for a persistent load, here
  // Localization/json/en and Localization/json/meta. The copies are made before the load is
  // queued, so that it reads the fresh ones.
  for (const char* file : {kDefaultLanguage, LocalizationManager::metaFileName})
    RefreshCopy(fmt::format("{}/{}", TargetFolder, file));
  InitFromStreamingAsset(true);
}

void GameLocalizationService::InitFromStreamingAsset(bool force) {
  const auto onMeta = [self = Ref(this), force](TaskResult result) {
    if (!self) return;
    // Cancel counts as a failure here. Without force, a meta table that is already installed would
    // make the task come back as Cancel and end the chain.
    if (result != TaskResult::Success) return self->GiveUp();
    self->LoadLanguage(force, kLanguageAttempts);
  };
  LocalizationManager::LoadMetaAsync(onMeta, force, fromPersistentPath);
}

// Starting from 2 attempts, the first asks for the current language and the second, after a
// failure, for English; if that fails too, the call with 0 gives up.
void GameLocalizationService::LoadLanguage(bool force, int attemptsLeft) {
  if (attemptsLeft == 0) return GiveUp();
  const auto onLanguage = [self = Ref(this), force, attemptsLeft](TaskResult result) {
    if (!self) return;
    if (result == TaskResult::Success) return self->SetInitDone();
    self->SetCurrentLanguage(kDefaultLanguage);
    self->LoadLanguage(force, attemptsLeft - 1);
  };
  LocalizationManager::LoadLanguageAsync(CurrentLanguage(), onLanguage, force, fromPersistentPath);
}

void GameLocalizationService::GiveUp() {
  Log::Error("The localisation tables cannot be loaded; going on with the built-in texts");
  SetInitDone();
}

void GameLocalizationService::SetInitDone() { _isInited = true; }

std::string GameLocalizationService::GetTranslatedText(std::string_view key) const {
  const auto& builtIn = TrackingNameByID::trackingName();
  const auto found = builtIn.find(key);
  return found != builtIn.end() ? found->second : LocalizationManager::GetText(key);
}

std::string GameLocalizationService::CurrentLanguageName() const {
  return LocalizationManager::GetLanguageAttribute(_currentLanguage, LocalizationManager::languageName).value_or("");
}

const std::vector<LanguageData>& GameLocalizationService::GetLanguageData() {
  // Before a meta table is loaded the language count is 0 and the list stays empty, so a later
  // call tries again. Once filled, the list is kept as it is.
  if (!_languageDatas.empty()) return _languageDatas;
  for (int index = 0; index < LocalizationManager::languageCount(); ++index) {
    const auto name = LocalizationManager::GetLanguageAttribute(index, LocalizationManager::languageName);
    _languageDatas.push_back({LocalizationManager::GetLanguageType(index), name.value_or("")});
  }
  return _languageDatas;
}

std::optional<LanguageData> GameLocalizationService::GetLanguageData(std::string_view type) const {
  const auto found = std::ranges::find(_languageDatas, type, &LanguageData::type);
  return found == _languageDatas.end() ? std::nullopt : std::optional(*found);
}

void GameLocalizationService::InitRemoteLocalizationText(const std::function<void(bool)>& onComplete) {
  // A call made from within onComplete finds the flag set and returns without running its own
  // callback.
  if (std::exchange(_isRemotePending, true)) return;
  _onlineTextDone = true;
  onComplete(true);
  _isRemotePending = false;
}

}  // namespace vellora
