// A seasonal look for the special event: variant models, snow, and the art and offer of its screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellora {

enum class SPECIAL_EVENT { NONE, XMAS_EVENT, SPRING_EVENT };

struct ReskinSpecialEventParams {
  // Throws ContentError.
  static ReskinSpecialEventParams Load(std::string_view path);

  // Whether an object's name marks it as the event's variant of something.
  bool IsVariant(std::string_view objectName) const;

  SPECIAL_EVENT specialEventType = SPECIAL_EVENT::NONE;
  std::string _eventName;
  std::vector<std::string> _eventPrefix;
  std::string _particleEnviroment;  // the template of the snow
  bool ShouldShowDialogOffer = false;
  std::string eventBackground, eventTitle;  // sprites
  float SaleOffPercent = 0;
};

}  // namespace vellora
