/*
 * Hands the mask settings to the sibling camera after each frame's updates, so changes to the
 * public fields show without a further call. Where masks are unsupported, it disables itself at
 * the start.
 */
#include "game/run/scene/screen_transition.h"

#include "engine/core/binder.h"
#include "engine/render/camera.h"
#include "engine/render/catalogue.h"
#include "engine/render/sprite.h"

namespace vellora {

void ScreenTransition::Bind(Binder& bind) {
  bind.Sibling(_camera);
  bind.Field("maskValue", maskValue);
  bind.Field("maskColor", maskColor);
  bind.Field("maskInvert", maskInvert);
  ReadAsset(bind, "maskTexture", maskTexture, Sprite::Get);
}

void ScreenTransition::OnStarted() {
  if (!Camera::SupportsScreenMask()) SetEnabled(false);
}

void ScreenTransition::OnAfterFrame() { _camera->screenMask = {maskTexture, maskValue, maskColor, maskInvert}; }

void ScreenTransition::OnDisabled() {
  // Without this reset the camera would keep the last mask.
  if (_camera) _camera->screenMask.reset();
}

}  // namespace vellora
