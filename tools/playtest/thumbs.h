// Two thumbs on the screen, no quicker than a person's: at most eight presses and releases in any second.
#pragma once

#include <deque>

namespace vellora {

class Thumbs {
 public:
  enum class Side { Left = -1, None, Right };

  static constexpr int kChangesPerSecond = 8;

  // Holds that half of the screen. A new press must leave `spare` changes for what is coming, or it waits.
  void Steer(Side side, int spare = 0);
  void Jump();
  // Lets go at once, when the playing is over.
  void Lift();

  Side Held() const { return _left == _right ? Side::None : _left ? Side::Left : Side::Right; }

 private:
  bool Afford(int changes);
  // True once both thumbs are up again after a jump.
  bool FinishJump();
  void Set(bool left, bool right);

  bool _left = false;
  bool _right = false;
  std::deque<double> _changes;  // their times
};

}  // namespace vellora
