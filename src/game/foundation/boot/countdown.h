// Paces the watch on an end time: one look a second, and one action when the time has run out.
#pragma once

#include <utility>

namespace vellora {

class Countdown {
 public:
  /// The first look comes a second from now.
  void Arm() { *this = Countdown(0); }
  /// The first look comes with the next tick.
  void ArmAtOnce() { *this = Countdown(kInterval); }
  void Stop() { _elapsed = kStopped; }
  bool IsArmed() const { return _elapsed >= 0; }

  /// Whether it is time for a look. A long frame does not earn extra ones.
  bool Tick(float dt) {
    if (!IsArmed()) return false;
    _elapsed += dt;
    if (_elapsed < kInterval) return false;
    _elapsed = 0;
    return true;
  }

  /// True the first time it is asked, and again after `Rewind`.
  bool FireOnce() { return !std::exchange(_fired, true); }
  /// The end time lies ahead again.
  void Rewind() { _fired = false; }

  Countdown() = default;

 private:
  static constexpr float kInterval = 1;
  static constexpr float kStopped = -1;

  explicit Countdown(float elapsed) : _elapsed(elapsed) {}

  float _elapsed = kStopped;
  bool _fired = false;
};

}  // namespace vellora
