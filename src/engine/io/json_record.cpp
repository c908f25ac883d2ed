#include "engine/io/json_record.h"

namespace vellora::JsonRecord {

Json Parse(std::string_view text) {
  // Copying and printing a tree recurse, so an outside text must not be able to make a bottomless one. The parser
  // itself does not, and the check stops it before the deep part is built.
  // A container's depth is that of the containers around it.
  const auto checkDepth = [](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxDepth) throw JsonError("nested too deeply");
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
