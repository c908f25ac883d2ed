// What the game asks of localisation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/boot/game_service.h"

namespace vellora {

struct LanguageData {
  std::string type;  // "en"
  std::string name;  // "English"
};

class NLocalizationService : public IGameService {
 public:
  static constexpr const char* kServiceKey = "NLocalizationService";

  // Does not own the service. GameLocalizationService sets it in Initialize, and LocalizedHelper
  // looks here before it asks the service locator.
  static inline NLocalizationService* Current = nullptr;

  ~NLocalizationService() override {
    // A service that is no longer the current one leaves the pointer alone, so destroying an old
    // service does not cut off the one that took its place.
    if (Current == this) Current = nullptr;
  }

  virtual std::int64_t GetLocalTimeStamp() const = 0;
  virtual std::string CurrentLanguageName() const = 0;
  virtual std::string CurrentLanguage() const = 0;
  virtual const std::vector<LanguageData>& GetLanguageData() = 0;
  virtual std::optional<LanguageData> GetLanguageData(std::string_view type) const = 0;
  virtual void ChangeLanguage(std::string_view lang) = 0;
  virtual std::string GetTranslatedText(std::string_view key) const = 0;
  virtual void UpdateLocation() = 0;
  virtual bool OnlineTextDone() const = 0;
};

}  // namespace vellora
