#include "engine/io/json_record.h"

namespace vellora::JsonRecord {

Json Parse(std::string_view text) {
  // Copying a tree recurses, so an outside text must not be able to make a bottomless one.
  constexpr int kMaxDepth = 64;
  const auto checkDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw JsonError("nested too deeply");
    return true;
  };
  try {
    return Json::parse(text, checkDepth);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace vellora::JsonRecord
