// Keeps a game whose swap does not wait for the monitor (a software driver, a remote desktop) from drawing frames
// that nobody sees: each frame begins one refresh after the one before, counted from a deadline so that the waits'
// overshoot does not add up. Where the swap itself waits, or a frame is slow, it never adds a wait. Out of sight the
// game needs few frames, paced or not.
#pragma once

#include <chrono>

namespace vellora {

class FramePacer {
 public:
  using Stopwatch = std::chrono::steady_clock;

  static constexpr double kUnknownRefreshRate = 60;
  static constexpr Stopwatch::duration kShortestBackgroundFrame = std::chrono::milliseconds(33);

  // In frames a second; an unknown rate (0) or one no monitor has is taken as 60. Unpaced, frames follow one another
  // at once, for measuring how long they take.
  FramePacer(double refreshRate, bool paced);

  // Whether the environment leaves the pacing on: VELLORA_UNPACED=1 turns it off.
  static bool Wanted();

  // After a frame has been presented: when the next should begin, which is `presented` when at once.
  Stopwatch::time_point NextFrame(Stopwatch::time_point began, Stopwatch::time_point presented, bool inBackground);

  Stopwatch::duration Period() const { return _period; }

 private:
  Stopwatch::time_point Paced(Stopwatch::time_point began, Stopwatch::time_point presented);

  Stopwatch::duration _period;
  Stopwatch::time_point _deadline;
  bool _paced;
};

}  // namespace vellora
