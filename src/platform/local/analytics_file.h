// Keeps the events in a file, one JSON object a line. Nothing leaves the machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>

#include "platform/analytics.h"

namespace vellora::platform {

class AnalyticsFile final : public Analytics {
 public:
  // A file that outgrows `maxBytes` loses its older half.
  explicit AnalyticsFile(std::filesystem::path file, std::uintmax_t maxBytes = 1 << 20)
      : _file(std::move(file)), _maxBytes(maxBytes) {}

  void Log(const std::string& event, const Parameters& parameters) override;

 private:
  void DropOlderHalf() const;

  std::filesystem::path _file;
  std::uintmax_t _maxBytes;
  bool _warned = false;
};

}  // namespace vellora::platform
