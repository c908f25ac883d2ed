#include "game/services/log/quillon_log_data.h"

#include <execinfo.h>

#include <cstdlib>
#include <iterator>
#include <memory>

#include "engine/core/clock.h"

namespace vellora::Quillon::Log {
namespace {

// By the engine's levels: info, warning, error, fault.
constexpr LogType kTypeOfLevel[] = {LogType::Log, LogType::Warning, LogType::Error, LogType::Exception};
constexpr const char* kTypeNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};

std::string StackTrace() {
  void* frames[24];
  const int count = backtrace(frames, std::size(frames));
  const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames, count), std::free);
  std::string trace;
  for (int frame = 0; names && frame < count; ++frame) trace.append(frame ? "\n" : "").append(names.get()[frame]);
  return trace;
}

}  // namespace

QuillonLogData QuillonLogData::Capture(vellora::Log::Level level, std::string_view text) {
  QuillonLogData data{std::string(text), "", kTypeOfLevel[static_cast<int>(level)], Clock::Now()};
  if (data.IsError()) data.track = StackTrace();
  return data;
}

const char* QuillonLogData::TypeName() const { return kTypeNames[static_cast<int>(logType)]; }

}  // namespace vellora::Quillon::Log
