// Remote settings from one flat JSON object in the services folder, read at each start.
#pragma once

#include <filesystem>
#include <functional>
#include <map>

#include "platform/remote_store.h"

namespace vellora::platform {

class RemoteFile final : public RemoteStore {
 public:
  explicit RemoteFile(const std::filesystem::path& file);
  Value Find(std::string_view key) const override;

 private:
  std::map<std::string, Value, std::less<>> _values;
};

}  // namespace vellora::platform
