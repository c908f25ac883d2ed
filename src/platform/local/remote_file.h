// Remote settings from one flat JSON object in the services folder, read at each start.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>

#include "platform/remote_store.h"

namespace vellora::platform {

class RemoteFile final : public RemoteStore {
 public:
  explicit RemoteFile(const std::filesystem::path& file);
  // From settings already read, such as {"star_revive_start": 3}.
  explicit RemoteFile(const nlohmann::ordered_json& settings);
  Value Find(std::string_view key) const override;

 private:
  std::map<std::string, Value, std::less<>> _values;
};

}  // namespace vellora::platform
