// The game's one way to a translated text.
#pragma once

#include <string>
#include <string_view>

namespace vellora {

class NLocalizationService;

namespace LocalizedHelper {

/// The registered service; throws when there is none.
NLocalizationService& TextService();

/// From the built-in table, else from the loaded one, else the key itself.
std::string GetTranslatedTextByKey(std::string_view key);

}  // namespace LocalizedHelper
}  // namespace vellora
