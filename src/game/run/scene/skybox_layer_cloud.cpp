/*
 * Adds Speed degrees per second to the current sky's rotation, wrapped at 360, and does nothing
 * while there is no sky.
 */
#include "game/run/scene/skybox_layer_cloud.h"

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/sky.h"

namespace vellora {

void SkyboxLayerCloud::Bind(Binder& bind) { bind.Field("Speed", Speed); }

void SkyboxLayerCloud::OnFrame() {
  if (Sky* sky = SceneLighting::Current().sky) sky->rotation = Wrap(sky->rotation + Speed * Time::Delta(), 360.0f);
}

}  // namespace vellora
