// Wipes a colour over its camera's picture, through a mask.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class Camera;
class Sprite;

class ScreenTransition : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStarted() override;
  void OnAfterFrame() override;
  void OnDisabled() override;

  float maskValue = 0.0f;  // 0 covers nothing, 1 everything
  Colour maskColor = kBlack;
  const Sprite* maskTexture = nullptr;
  bool maskInvert = false;

 private:
  Ref<Camera> _camera;
};

}  // namespace vellora
