/*
 * Counts faults and passes messages to listeners. Faults are counted and printed to stderr even
 * when logging is off, while other levels stop at the `enabled` test.
 */
#include "engine/core/log.h"

#include <atomic>
#include <map>
#include <mutex>

namespace vellora::Log {
namespace {

std::atomic<bool> enabled = true;
std::atomic<int> faults = 0;

// Recursive, so that a listener may log.
std::recursive_mutex mutex;
std::map<int, Listener> listeners;
int lastId = 0;

}  // namespace

void Write(Level level, std::string_view text) {
  if (level == Level::Fault) {
    ++faults;
    fmt::print(stderr, "fault: {}\n", text);
  } else if (!enabled) {
    return;
  }
  const std::lock_guard lock(mutex);
  // Loops over a copy, so a listener may add or remove listeners during the call; one removed
  // meanwhile is still called this once.
  for (const auto& [id, listener] : std::map(listeners)) listener(level, text);
}

void SetEnabled(bool on) { enabled = on; }
bool IsEnabled() { return enabled; }

int AddListener(Listener listener) {
  const std::lock_guard lock(mutex);
  listeners[++lastId] = std::move(listener);
  return lastId;
}

void RemoveListener(int id) {
  const std::lock_guard lock(mutex);
  listeners.erase(id);
}

// Must be called from within a catch block: a bare throw with no exception in flight ends the
// program.
void CurrentException(std::string_view where) {
  try {
    throw;
  } catch (const std::exception& error) {
    Write(Level::Fault, fmt::format("{}: {}", where, error.what()));
  } catch (...) {
    Write(Level::Fault, fmt::format("{}: an unknown exception", where));
  }
}

int FaultCount() { return faults; }

}  // namespace vellora::Log
