/*
 * Finds the service through NLocalizationService::Current and otherwise asks the service locator,
 * which covers the time before Current is set. The locator's answer is not stored in Current, so
 * it is asked again on the next call.
 */
#include "game/localisation/service/localized_helper.h"

#include "game/foundation/boot/service_locator.h"
#include "game/localisation/service/n_localization_service.h"

namespace vellora::LocalizedHelper {

NLocalizationService& TextService() {
  NLocalizationService* service = NLocalizationService::Current;
  if (!service && ServiceLocator::Current) service = ServiceLocator::Current->Get<NLocalizationService>();
  if (!service) throw std::logic_error("no localisation service is registered");
  return *service;
}

std::string GetTranslatedTextByKey(std::string_view key) { return TextService().GetTranslatedText(key); }

}  // namespace vellora::LocalizedHelper
