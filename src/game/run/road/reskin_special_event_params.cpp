/*
 * Reads a seasonal event's look from markup into a plain struct, and tells from an object's name
 * whether it belongs to that look.
 */
#include "game/run/road/reskin_special_event_params.h"

#include <algorithm>

#include "engine/core/markup.h"

namespace vellora {

ReskinSpecialEventParams ReskinSpecialEventParams::Load(std::string_view path) {
  using enum SPECIAL_EVENT;
  ReskinSpecialEventParams reskin;
  MarkupReader::Read(Markup::Load(path), [&](MarkupReader& reader) {
    reader.Choice("type", reskin.specialEventType, {{"none", NONE}, {"xmas", XMAS_EVENT}, {"spring", SPRING_EVENT}});
    reader.Field("name", reskin._eventName);
    reader.Field("prefixes", reskin._eventPrefix);
    reader.Field("particles", reskin._particleEnviroment);
    reader.Field("showOffer", reskin.ShouldShowDialogOffer);
    reader.Field("background", reskin.eventBackground);
    reader.Field("title", reskin.eventTitle);
    reader.Field("saleOffPercent", reskin.SaleOffPercent);
  });
  return reskin;
}

// A prefix counts anywhere in the name, not just at its start, and case matters. Without prefixes
// nothing is a variant. ObstacleGenModel::SetObjectEvent matches names the same way, so the two
// have to change together.
bool ReskinSpecialEventParams::IsVariant(std::string_view objectName) const {
  return std::ranges::any_of(_eventPrefix,
                             [&](const std::string& prefix) { return objectName.find(prefix) != objectName.npos; });
}

}  // namespace vellora
