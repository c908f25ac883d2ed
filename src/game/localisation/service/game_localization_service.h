// Loads English at every start, from fresh copies of the packaged files in the persistent folder.
#pragma once

#include <functional>
#include <map>

#include "engine/core/ref.h"
#include "game/localisation/service/n_localization_service.h"

namespace vellora {

class GameLocalizationService : public NLocalizationService, public Referable {
 public:
  static constexpr bool ALLOW_LOAD_FROM_REMOTE = false;
  static constexpr const char* TargetFolder = "Localization/json";
  static constexpr const char* kDefaultLanguage = "en";

  /// Country names, each after a blank, by ISO 3166-1 code.
  static const std::map<std::string, std::string>& CountryCodesNamesMapping();

  /// The service becomes ready whether or not the tables can be loaded: the built-in texts are enough to play.
  void Initialize() override;
  bool IsInited() const override { return _isInited; }
  void SetInitDone();

  std::string GetTranslatedText(std::string_view key) const override;

  void SetCurrentLanguage(std::string_view lang) { _currentLanguage = lang.empty() ? kDefaultLanguage : lang; }
  std::string CurrentLanguage() const override { return _currentLanguage; }
  std::string CurrentLanguageName() const override;
  const std::vector<LanguageData>& GetLanguageData() override;
  /// Looks only in the list that the form above has built.
  std::optional<LanguageData> GetLanguageData(std::string_view type) const override;

  // The game has one language, wherever and whenever it is played, and fetches no texts.
  void ChangeLanguage(std::string_view) override {}
  void UpdateLocation() override {}
  std::int64_t GetLocalTimeStamp() const override { return 0; }
  void InitRemoteLocalizationText(const std::function<void(bool)>& onComplete);
  bool OnlineTextDone() const override { return _onlineTextDone; }

 private:
  void InitFromStreamingAsset(bool force);
  void LoadLanguage(bool force, int attemptsLeft);
  void GiveUp();

  bool fromPersistentPath = true;
  bool _isInited = false;
  bool _isRemotePending = false;
  bool _onlineTextDone = false;
  std::string _currentLanguage = kDefaultLanguage;
  std::vector<LanguageData> _languageDatas;
};

}  // namespace vellora
