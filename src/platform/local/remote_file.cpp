/*
 * Turns a JSON object into a map of typed values once, at construction, so that lookups never go
 * back to the file.
 */
#include "platform/local/remote_file.h"

#include "platform/json_file.h"

namespace vellora::platform {
namespace {

RemoteStore::Value ToValue(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  // Several settings are JSON texts, which are easier to edit without the quoting.
  if (json.is_structured()) return ToText(json);
  // A null setting ends here as monostate, which is also what Find gives for a key that is not in
  // the map.
  return {};
}

}  // namespace

RemoteFile::RemoteFile(const std::filesystem::path& file) : RemoteFile(ReadJsonObject(file)) {}

RemoteFile::RemoteFile(const Json& settings) {
  for (const auto& [key, value] : settings.items()) _values[key] = ToValue(value);
}

RemoteStore::Value RemoteFile::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? Value{} : found->second;
}

}  // namespace vellora::platform
