// What an outside service says to a call. Every reply runs on the main thread, in a later frame.
#pragma once

#include <functional>
#include <string>

namespace vellora::platform {

// Conflict: what was to be replaced has changed since it was read.
enum class Outcome { Success, NotFound, Failed, Cancelled, Conflict };

struct Answer {
  bool Ok() const { return outcome == Outcome::Success; }

  Outcome outcome = Outcome::Failed;
  std::string text = {};  // What was asked for, or why it could not be had.
};

using Reply = std::function<void(const Answer&)>;

}  // namespace vellora::platform
