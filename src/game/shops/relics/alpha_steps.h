// The frame-by-frame fades of the in-run relic notices.
#pragma once

#include "engine/ui/group.h"

namespace vellora {

// True once the alpha has reached `goal`.
inline bool StepAlpha(ui::Group& group, float goal, float step = 0.1f) {
  group.SetAlpha(MoveTowards(group.Alpha(), goal, step));
  return group.Alpha() == goal;
}

// To and fro between `least` and 1.
inline void PulseAlpha(ui::Group& group, bool& dimming, float least, float step) {
  if (StepAlpha(group, dimming ? least : 1, step)) dimming = !dimming;
}

}  // namespace vellora
