// The log library's own way of writing to the engine's log, from which it captures everything.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace vellora::Quillon::Log {

class QLog {
 public:
  static void Log(std::string_view message, const Object* context = nullptr) { Write(Level::Info, message, context); }
  static void LogWarning(std::string_view message, const Object* context = nullptr) {
    Write(Level::Warning, message, context);
  }
  static void LogError(std::string_view message, const Object* context = nullptr) {
    Write(Level::Error, message, context);
  }

  // The format holds "{0}", "{1}" and so on; a tag and a message are simply two arguments.
  static void LogFormat(std::string_view format, const auto&... arguments) { Log(FormatText(format, arguments...)); }
  static void LogWarningFormat(std::string_view format, const auto&... arguments) {
    LogWarning(FormatText(format, arguments...));
  }
  static void LogErrorFormat(std::string_view format, const auto&... arguments) {
    LogError(FormatText(format, arguments...));
  }

  static void Assert(bool condition, std::string_view text) {
    if (!condition) LogError(text);
  }
  static void LogException(const std::exception& exception) {
    LogError(TypeName(typeid(exception)) + ": " + exception.what());
  }
  static void LogTrackError(const auto& object, const std::string& text) {
    LogError(" [Dev Log Error]  " + TypeName(typeid(object)) + " => " + text);
  }

 private:
  using Level = vellora::Log::Level;

  static void Write(Level level, std::string_view message, const Object* context) {
    vellora::Log::Write(level, std::string(message) + (context ? " (" + context->Path() + ")" : ""));
  }
};

// A place to try the library from. It has no behaviour of its own.
class QuillonLogExample : public Component {};

}  // namespace vellora::Quillon::Log
