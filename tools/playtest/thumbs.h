// Two thumbs on the screen, no quicker than a person's: at most eight presses and releases in any second. With a lag,
// each press and release lands that long after it was decided, as a slower player's would.
#pragma once

#include <deque>

#include "engine/core/math.h"

namespace vellora {

class Thumbs {
 public:
  enum class Side { Left = -1, None, Right };

  static constexpr int kChangesPerSecond = 8;

  explicit Thumbs(double lag = 0) : _lag(lag) {}

  // Holds that half of the screen. A new press must leave `spare` changes for what is coming, or it waits.
  void Steer(Side side, int spare = 0);
  void Jump();
  // Lets go at once, when the playing is over.
  void Lift();
  // Lands the presses and releases whose lag has passed; once a frame.
  void Pump();

  Side Held() const { return _left == _right ? Side::None : _left ? Side::Left : Side::Right; }

 private:
  bool Afford(int changes);
  // True once both thumbs are up again after a jump.
  bool FinishJump();
  void Set(bool left, bool right);

  struct Change {
    double due;
    int finger;
    Vec2 place;
    bool down;
  };

  double _lag;
  std::deque<Change> _pending;
  bool _left = false;
  bool _right = false;
  std::deque<double> _changes;  // their times
};

}  // namespace vellora
