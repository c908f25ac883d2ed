/*
 * Hands each setting of a light to the binder under its name, without checking its range.
 */
#include "engine/render/light.h"

#include "engine/core/binder.h"

namespace vellora {

void Light::Bind(Binder& bind) {
  bind.Field("spot", spot);
  bind.Field("colour", colour);
  bind.Field("intensity", intensity);
  bind.Field("range", range);
  bind.Field("spotAngle", spotAngle);
  bind.Field("shadowRadius", shadowRadius);
}

}  // namespace vellora
