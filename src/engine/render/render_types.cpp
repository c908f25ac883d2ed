/*
 * Registers the renderer's components by name in ComponentTypes, which has to happen before
 * templates that use those names are read.
 */
#include "engine/render/render_types.h"

#include "engine/core/component_types.h"
#include "engine/render/animator.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"

namespace vellora {
namespace {

template <typename T>
void AddWithElement(const std::string& name) {
  ComponentTypes::Add<T>(name);
  // The element's list holds just the one component, under the name registered above.
  ComponentTypes::AddElement(name, {name});
}

}  // namespace

void RegisterRenderTypes() {
  AddWithElement<Billboard>("Billboard");
  AddWithElement<Camera>("Camera");
  AddWithElement<Light>("Light");
  AddWithElement<Line>("Line");
  AddWithElement<Model>("Model");
  AddWithElement<Particles>("Particles");
  // Added directly, so no element of this name is made here.
  ComponentTypes::Add<Animator>("Animator");
}

}  // namespace vellora
