// Keeps a game whose swap does not wait for the monitor (a software driver, a remote desktop) from drawing frames
// that nobody sees: each frame begins one refresh after the one before, counted from a deadline so that the waits'
// overshoot does not add up. Where the swap itself waits, or a frame is slow, it never adds a wait.
#pragma once

#include <chrono>

namespace vellora {

class FramePacer {
 public:
  using Stopwatch = std::chrono::steady_clock;

  static constexpr double kUnknownRefreshRate = 60;

  // In frames a second; an unknown rate (0) or one no monitor has is taken as 60.
  explicit FramePacer(double refreshRate);

  // After a frame has been presented: when the next should begin, which is `presented` when at once.
  Stopwatch::time_point NextFrame(Stopwatch::time_point began, Stopwatch::time_point presented);

  Stopwatch::duration Period() const { return _period; }

 private:
  Stopwatch::duration _period;
  Stopwatch::time_point _deadline;
};

}  // namespace vellora
