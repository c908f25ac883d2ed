#include "platform/json_file.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "platform/cloud.h"

namespace vellora::platform {
namespace {

// Copying and printing JSON recurse, so what is nested deeper than any real answer is dropped.
constexpr int kMaxDepth = 32;

Json Parse(std::string_view text) {
  const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= kMaxDepth; };
  return Json::parse(text, shallow, /*allow_exceptions=*/false);
}

}  // namespace

Json ParseJsonObject(std::string_view text) {
  Json json = Parse(text);
  return json.is_object() ? json : Json::object();
}

Json ReadJsonObject(const std::filesystem::path& file) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return Json::object();
  std::ifstream stream(file, std::ios::binary);
  Json json = Parse(std::string(std::istreambuf_iterator<char>(stream), {}));
  if (json.is_object()) return json;
  Log::Warning("{} is not a JSON object and is ignored", file.string());
  return Json::object();
}

const Json& Member(const Json& object, const std::string& name) {
  static const Json kNull;
  const auto found = object.find(name);
  return found == object.end() ? kNull : *found;
}

std::string TextMember(const Json& object, const std::string& name, std::string fallback) {
  const Json& member = Member(object, name);
  return member.is_string() ? member.get<std::string>() : std::move(fallback);
}

double NumberMember(const Json& object, const std::string& name) {
  const Json& member = Member(object, name);
  return member.is_number() ? member.get<double>() : 0.0;
}

Json ServerTimeMarker() { return Json::parse(CloudDatabase::kServerTime); }

bool IsServerTimeMarker(const Json& value) {
  static const Json kMarker = ServerTimeMarker();
  return value == kMarker;
}

std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace vellora::platform
