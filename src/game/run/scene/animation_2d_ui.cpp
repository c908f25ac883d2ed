/*
 * Steps an image through a list of sprite names on a repeating timer. Play sets the mode and
 * starts the timer, StepFrame moves one frame per tick and turns, wraps or finishes at the ends,
 * and SetId changes the sprite.
 */
#include "game/run/scene/animation_2d_ui.h"

#include "engine/core/binder.h"
#include "engine/ui/image.h"

namespace vellora {

void Animation2DUI::Bind(Binder& bind) {
  bind.Sibling(imageRenderer);
  bind.Field("frames", frames);
  bind.Field("startIn", startIn);
  bind.Field("speed", speed);
  bind.Field("automaticallyStart", automaticallyStart);
  bind.Field("autoStartLoop", autoStartLoop);
  bind.Field("autoStartReverse", autoStartReverse);
}

void Animation2DUI::OnStarted() {
  if (automaticallyStart) Play(autoStartReverse, autoStartLoop);
}

void Animation2DUI::Play(bool backAndForth, bool repeat, bool restart) {
  paused = false;
  reverse = backAndForth;
  loop = repeat;
  // Without this a second Play would leave two timers stepping the same index.
  Stop(_steps);
  if (restart) SetId(0);
  _steps = Every(startIn, speed, [this] { StepFrame(); });
}

void Animation2DUI::SetId(uint16_t id) {
  _id = id;
  if (imageRenderer && id < frames.size()) imageRenderer->SetSprite(frames[id]);
}

void Animation2DUI::StepFrame() {
  isPlaying = !paused;
  if (paused) return;
  const bool isOnWayBack = reverse && reversing;
  if (isOnWayBack && _id > 0) {
    SetId(_id - 1);
  } else if (!isOnWayBack && _id + 1u < frames.size()) {
    SetId(_id + 1);
  } else if (reverse) {
    // Turning takes a tick of its own: three frames played back and forth show 0 1 2 2 1 0.
    reversing = !reversing;
    if (!reversing && !loop) Finish();
  } else if (loop) {
    SetId(0);
  } else {
    Finish();
  }
}

void Animation2DUI::Finish() {
  isPlaying = false;
  Stop(_steps);
}

}  // namespace vellora
