/*
 * Keeps the settings as one JSON object in memory, read from the file on first use and written
 * back by Store. Two copies do the work: `values` takes the edits, and `stored` remembers the
 * file's last known content so that Store can tell whether anything changed.
 */
#include "engine/io/stored_settings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json_record.h"

namespace vellora::StoredSettings {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFileName = "preferences.json";
constexpr std::size_t kFileBytes = 1 << 20;

std::optional<Json> values;
Json stored;

Json& Values() {
  if (values) return *values;
  stored = Json::object();
  try {
    const Files::Path path = Files::Persistent(kFileName);
    if (Files::Exists(path)) stored.update(Json(JsonRecord::Parse(Files::Read(path, kFileBytes))));
  } catch (const std::exception& error) {
    // After a failure both copies are empty and equal, so the file is left as it is until a
    // setting changes and Store runs.
    Log::Warning("The stored settings start afresh: {}", error.what());
  }
  return values.emplace(stored);
}

template <class T>
T Get(const std::string& key, const T& fallback, bool (Json::*hasType)() const noexcept) {
  // Types must match exactly: a value set with SetInt reads as the fallback in GetFloat.
  const auto found = Values().find(key);
  return found != Values().end() && ((*found).*hasType)() ? found->template get<T>() : fallback;
}

}  // namespace

bool Has(const std::string& key) { return Values().contains(key); }
int GetInt(const std::string& key, int fallback) { return Get(key, fallback, &Json::is_number_integer); }
float GetFloat(const std::string& key, float fallback) { return Get(key, fallback, &Json::is_number_float); }
std::string GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback, &Json::is_string);
}

void SetInt(const std::string& key, int value) { Values()[key] = value; }
void SetFloat(const std::string& key, float value) { Values()[key] = value; }
void SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
void Remove(const std::string& key) { Values().erase(key); }
void RemoveAll() { Values().clear(); }

void Store() {
  if (!values || *values == stored) return;
  try {
    // Invalid UTF-8 in a string is replaced instead of throwing.
    Files::Write(Files::Persistent(kFileName), values->dump(1, ' ', false, Json::error_handler_t::replace));
    // Updated after the write, so a failed one is tried again by the next Store.
    stored = *values;
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
}

void Reset() { values.reset(); }

}  // namespace vellora::StoredSettings
