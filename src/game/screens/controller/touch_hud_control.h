// Measures sideways swipes on the menu pages; a page turns when it sees a release with enough `_offsetMove`.
#pragma once

#include "engine/core/component.h"
#include "game/run/camera/camera_control.h"

namespace vellora {

class TouchHudControl : public Component {
 public:
  static inline Ref<TouchHudControl> Instance;

  CameraControl::TouchState _touchState = CameraControl::TouchState::TOUCH_NONE;
  CameraControl::DirectionScroll _directionScroll = CameraControl::DirectionScroll::SCROLL_NONE;
  float _offsetDragX = 0.0f;
  float _touchDragX = 0.0f;
  float _offsetMove = 0.0f;

 protected:
  void OnCreated() override;
  void OnAfterFrame() override;
};

}  // namespace vellora
