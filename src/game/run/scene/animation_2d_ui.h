// Plays a list of sprites, frame by frame, on its object's image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace vellora {

namespace ui {
class Image;
}

// <... component="Animation2DUI" frames="icons/chest_0 icons/chest_1" speed="0.08"/>
class Animation2DUI : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStarted() override;

  void Play(bool backAndForth = false, bool repeat = false, bool restart = false);
  // The timer keeps ticking while paused, but StepFrame returns early, so Resume goes on from the
  // same frame.
  void Pause() { paused = true; }
  void Resume() { paused = false; }

  uint16_t id() const { return _id; }
  // Stores the index even when it lies past the list or there is no image; then only the sprite
  // change is skipped.
  void SetId(uint16_t id);

  // Set by the ticks, not by Play, so it turns true only at the first unpaused step.
  bool isPlaying = false;

 private:
  void StepFrame();
  void Finish();

  float startIn = 0.0f;
  float speed = 0.08f;
  bool automaticallyStart = false;
  bool autoStartLoop = false;
  bool autoStartReverse = false;
  std::vector<std::string> frames;
  Ref<ui::Image> imageRenderer;
  uint16_t _id = 0;
  bool reverse = true;
  bool reversing = false;
  bool loop = false;
  bool paused = false;
  RoutineHandle _steps;
};

}  // namespace vellora
