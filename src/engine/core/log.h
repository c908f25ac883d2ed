// The engine's log. Safe on any thread; listeners are called on the thread that logs.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace vellora::Log {

// A Fault is an exception that left a hook, routine or callback: always a defect, so it is never switched off.
enum class Level { Info, Warning, Error, Fault };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void SetEnabled(bool enabled);
bool IsEnabled();

using Listener = std::function<void(Level, std::string_view)>;
int AddListener(Listener listener);
void RemoveListener(int id);

// Logs the exception being handled as a Fault.
void CurrentException(std::string_view where);
int FaultCount();

// Makes the call, and logs what it throws.
void Guarded(std::string_view where, const auto& call) {
  try {
    call();
  } catch (...) {
    CurrentException(where);
  }
}

}  // namespace vellora::Log
