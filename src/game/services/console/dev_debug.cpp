/*
 * Passes the console's switches on to the main camera, the shadow pass and an object named
 * emptyCamera.
 */
#include "game/services/console/dev_debug.h"

#include "engine/core/binder.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace vellora {

void DevDebug::Bind(Binder& bind) { bind.Child("emptyCamera", _emptyCame); }

void DevDebug::MainCameEnable(bool enable) {
  // Looked up once and kept, so turning the camera on again does not depend on Camera::Main()
  // finding one that is off.
  if (!_mainCame) _mainCame = Camera::Main();
  _mainCame->SetEnabled(enable);
}

void DevDebug::ShadowCameEnable(bool enable) { Renderer::SetShadowMode(enable ? Shadows::Hard : Shadows::Off); }

}  // namespace vellora
