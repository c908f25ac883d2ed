#include "platform/local/analytics_file.h"

#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "platform/json_file.h"

namespace vellora::platform {

void AnalyticsFile::Log(const std::string& event, const Parameters& parameters) {
  Json params = Json::object();
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { params[parameter.first] = value; }, parameter.second);
  }
  try {
    Files::Append(_file, ToText({{"name", event}, {"params", params}}) + '\n');
    if (std::filesystem::file_size(_file) > _maxBytes) DropOlderHalf();
  } catch (const std::exception& error) {
    // An event that cannot be kept is not worth troubling the game with, but the developer hears of it once.
    if (!std::exchange(_warned, true))
      vellora::Log::Warning("Events are not kept in {}: {}", _file.string(), error.what());
  }
}

void AnalyticsFile::DropOlderHalf() const {
  std::string lines;
  try {
    lines = Files::Read(_file, 2 * _maxBytes);
  } catch (const FileError&) {
    // Far past the cap, so not grown by us: nothing in it is worth keeping.
    return Files::Write(_file, "");
  }
  const std::size_t cut = lines.find('\n', lines.size() - _maxBytes / 2);
  Files::Write(_file, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace vellora::platform
