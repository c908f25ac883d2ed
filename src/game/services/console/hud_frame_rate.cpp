/*
 * Samples the frame counter at a fixed interval and turns the difference from the last sample into
 * a rate.
 */
#include "game/services/console/hud_frame_rate.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace vellora {

void HudFrameRate::Bind(Binder& bind) {
  bind.Field("frequency", frequency);
  DebugStr = Owner().Get<ui::Text>();
}

void HudFrameRate::OnStarted() {
  Sample();
  Every(frequency, frequency, [this] { Sample(); });
}

void HudFrameRate::Sample() {
  // Each exchange stores the new reading and returns the old one, so the next sample starts where
  // this one ends.
  const auto frames = static_cast<double>(Time::Frame() - std::exchange(_lastFrame, Time::Frame()));
  const double seconds = Time::RealNow() - std::exchange(_lastTime, Time::RealNow());
  // With no time gone by there is nothing to divide by, and the last text stays.
  if (seconds <= 0.0) return;
  // Rounded to the nearest whole: 61 frames in 1.02 seconds are 59.8, shown as 60.
  fps = fmt::format("FPS: {}", std::lrint(frames / seconds));
  if (DebugStr) DebugStr->SetText(fps);
}

}  // namespace vellora
