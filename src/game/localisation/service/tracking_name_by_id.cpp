/*
 * Parses the built-in table on the first call and keeps it; if that throws, the next call tries
 * again.
 */
#include "game/localisation/service/tracking_name_by_id.h"

#include "engine/io/assets.h"
#include "engine/io/json_record.h"

namespace vellora::TrackingNameByID {

const std::map<std::string, std::string, std::less<>>& trackingName() {
  using Table = std::map<std::string, std::string, std::less<>>;
  static const Table texts = JsonRecord::Parse(Assets::Read("text/built_in.json")).get<Table>();
  return texts;
}

}  // namespace vellora::TrackingNameByID
