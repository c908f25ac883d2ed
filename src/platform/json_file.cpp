/*
 * Reads JSON without letting malformed text or a wrong type reach the caller as an exception. Both
 * object readers go through Parse and fall back to an empty object, and the typed getters go
 * through Member, so callers can look up a member without checking first.
 */
#include "platform/json_file.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json_record.h"
#include "platform/cloud.h"

namespace vellora::platform {
namespace {

// Malformed text, or text nested too deeply to copy safely, reads as null.
Json Parse(std::string_view text) {
  try {
    return JsonRecord::Parse(text);
  } catch (const JsonError&) {
    return nullptr;
  }
}

}  // namespace

Json ParseJsonObject(std::string_view text) {
  Json json = Parse(text);
  return json.is_object() ? json : Json::object();
}

// A missing file is silent, since it is an ordinary case; one that is unreadable, over the limit
// or not an object is logged.
Json ReadJsonObject(const std::filesystem::path& file, std::size_t limit) {
  if (!Files::Exists(file)) return Json::object();
  try {
    Json json = Parse(Files::Read(file, limit));
    if (json.is_object()) return json;
    Log::Warning("{} is not a JSON object and is ignored", file.string());
  } catch (const FileError& error) {
    Log::Warning("{} is ignored: {}", file.string(), error.what());
  }
  return Json::object();
}

// Returns a reference into `object`, or to a shared null, so `object` must outlive it. Asking a
// value that is not an object also gives null.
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
  // Whole numbers beyond 2^53 lose precision as a double.
  return member.is_number() ? member.get<double>() : 0.0;
}

Json ServerTimeMarker() { return Json::parse(CloudDatabase::kServerTime); }

bool IsServerTimeMarker(const Json& value) {
  static const Json kMarker = ServerTimeMarker();
  return value == kMarker;
}

std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace vellora::platform
