/*
 * Turns wishes to steer or jump into finger events at a limited rate. Steer, Jump and Lift decide
 * which thumbs are down; Set logs each change for the limit and queues it, and Pump feeds it once
 * it is due. _left and _right hold what was decided, which with a lag runs ahead of what has
 * landed. Steer and Jump may do only a part or nothing in one call, so a caller has to repeat
 * them.
 */
#include "playtest/thumbs.h"

#include <iterator>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace vellora {
namespace {

constexpr double kJumpPressSeconds = 0.08;

// Clear of the buttons along the screen's edges.
struct Thumb {
  int finger;
  Vec2 place;
};
const Thumb kLeftThumb{70, {0.32f, 0.42f}};
const Thumb kRightThumb{71, {0.68f, 0.42f}};

}  // namespace

void Thumbs::Steer(Side side, int spare) {
  if (!FinishJump() || side == Held()) return;
  // A press is only made when its release can follow, so letting go is always possible.
  Set(false, false);
  // With 5 changes in the last second and a spare of 2, 5 + 4 exceeds 8, so the thumb stays up
  // until older changes expire.
  if (side != Side::None && Afford(2 + spare)) Set(side == Side::Left, side == Side::Right);
}

void Thumbs::Jump() {
  if (_left && _right) {
    FinishJump();
  } else if (_left || _right) {
    // A single held thumb is only let go here; pressing both takes another call.
    Set(false, false);
  } else if (Afford(2)) {
    Set(true, true);
  }
}

void Thumbs::Lift() {
  Set(false, false);
  for (const Change& change : _pending)
    Input::FeedFinger(change.finger, change.down ? TouchPhase::Began : TouchPhase::Ended, change.place);
  _pending.clear();
}

void Thumbs::Pump() {
  // The lag is the same for each change, so the queue is in order of due time and the front is the
  // earliest.
  while (!_pending.empty() && _pending.front().due <= Time::RealNow()) {
    const Change& change = _pending.front();
    Input::FeedFinger(change.finger, change.down ? TouchPhase::Began : TouchPhase::Ended, change.place);
    _pending.pop_front();
  }
}

bool Thumbs::Afford(int changes) {
  while (!_changes.empty() && _changes.front() <= Time::RealNow() - 1) _changes.pop_front();
  return std::ssize(_changes) + changes <= kChangesPerSecond;
}

bool Thumbs::FinishJump() {
  if (!_left || !_right) return true;
  // The last change is the press of the jump, so both thumbs stay down for at least 0.08 seconds.
  if (Afford(2) && (_changes.empty() || Time::RealNow() - _changes.back() >= kJumpPressSeconds)) Set(false, false);
  return false;
}

void Thumbs::Set(bool left, bool right) {
  const auto move = [this](const Thumb& thumb, bool& isDown, bool down) {
    if (isDown == down) return;
    isDown = down;
    // The place is a fraction of the screen: 0.32 of a width of 1000 is 320.
    _pending.push_back({Time::RealNow() + _lag, thumb.finger, thumb.place * Screen::Size(), down});
    _changes.push_back(Time::RealNow());
  };
  move(kLeftThumb, _left, left);
  move(kRightThumb, _right, right);
  Pump();
}

}  // namespace vellora
