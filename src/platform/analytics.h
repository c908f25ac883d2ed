// Where the game's events are reported to. Logging never fails and never answers.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vellora::platform {

class Analytics {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  virtual ~Analytics() = default;
  virtual void Log(const std::string& event, const Parameters& parameters) = 0;
};

}  // namespace vellora::platform
