// The values that the publisher sets from afar, under any key.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace vellora::platform {

class RemoteStore {
 public:
  using Value = std::variant<std::monostate, bool, double, std::string>;

  virtual ~RemoteStore() = default;
  virtual Value Find(std::string_view key) const = 0;
};

}  // namespace vellora::platform
