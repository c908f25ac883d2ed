/*
 * Each press starts one routine on the owner, after Release has stopped the earlier one, so two
 * presses cannot step side by side.
 */
#include "game/screens/common/hold_repeat.h"

namespace vellora {
namespace {

constexpr float kSlowSteps[] = {0.2f, 0.175f, 0.15f};
constexpr float kPauseBeforeRush = 0.125f;

Routine Repeat(std::function<void()> step) {
  for (const float wait : kSlowSteps) {
    // The wait precedes the step: steps fall 0.2, 0.375 and 0.525 s after the press, and a shorter
    // tap makes none.
    co_await Seconds(wait);
    step();
  }
  co_await Seconds(kPauseBeforeRush);
  while (true) {
    step();
    co_await NextFrame();
  }
}

}  // namespace

void HoldRepeat::Press(Component& owner, std::function<void()> step) {
  Release(owner);
  _repeating = owner.Start(Repeat(std::move(step)));
}

void HoldRepeat::Release(Component& owner) { owner.Stop(_repeating); }

}  // namespace vellora
