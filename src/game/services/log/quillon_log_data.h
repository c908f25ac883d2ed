// One captured message of the engine's log, and what takes such messages.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/log.h"

namespace vellora::Quillon::Log {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct QuillonLogData {
  // Call it in a log listener: an error gets the calling thread's stack.
  static QuillonLogData Capture(vellora::Log::Level level, std::string_view text);

  bool IsError() const { return logType != LogType::Warning && logType != LogType::Log; }
  const char* TypeName() const;

  std::string log;
  std::string track;
  LogType logType = LogType::Log;
  DateTime time;
};

class ILogOutput {
 public:
  virtual ~ILogOutput() = default;
  virtual void Log(QuillonLogData data) = 0;
  virtual void Close() = 0;
};

}  // namespace vellora::Quillon::Log
