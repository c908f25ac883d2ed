// Forgiving reads of JSON that came from outside. For source files only: the include is heavy.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vellora::platform {

using Json = nlohmann::ordered_json;

// Anything but a JSON object, a missing file too, gives an empty object; so does text nested too deeply to copy.
Json ParseJsonObject(std::string_view text);
Json ReadJsonObject(const std::filesystem::path& file, std::size_t limit = 1 << 20);

// A member that is missing or of another type gives null, the fallback or 0.
const Json& Member(const Json& object, const std::string& name);
std::string TextMember(const Json& object, const std::string& name, std::string fallback = {});
double NumberMember(const Json& object, const std::string& name);

// The value that a cloud database replaces with its own time (`CloudDatabase::kServerTime`).
Json ServerTimeMarker();
bool IsServerTimeMarker(const Json& value);

// On one line; bytes that are not UTF-8 are replaced rather than refused.
std::string ToText(const Json& json);

}  // namespace vellora::platform
