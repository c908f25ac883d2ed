// The warnings logged, from any thread, while one of these lives.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace vellora::test {

// Registers a log listener for its own lifetime and collects the texts of warnings, dropping other
// levels. The listener captures `this`, which is why copying is deleted. A mutex lets threads log
// while Texts() hands out a copy.
class Warnings {
 public:
  Warnings()
      : _listener(Log::AddListener([this](Log::Level level, std::string_view text) {
          const std::lock_guard lock(_lock);
          if (level == Log::Level::Warning) _texts.emplace_back(text);
        })) {}
  ~Warnings() { Log::RemoveListener(_listener); }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;

  std::vector<std::string> Texts() const {
    const std::lock_guard lock(_lock);
    return _texts;
  }

 private:
  mutable std::mutex _lock;
  std::vector<std::string> _texts;
  // Declared last, so the mutex and the list exist before the listener can be called.
  int _listener;
};

}  // namespace vellora::test
