// The save's switches for the boosts that a run takes by itself: `_autoHeadStart` and `_autoDoubleScore`.
#pragma once

namespace vellora::AutoBoost {

inline constexpr int kOn = 1;
inline constexpr int kOff = 2;

}  // namespace vellora::AutoBoost
