// What one camera sees this frame: its place, and the light and air that the shaders need.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/scene_lighting.h"

namespace vellora {

class Camera;
class Light;
class Object;

namespace gl {
class Program;
}

struct View {
  // The sine of the horizon's angle. It lies below eye level, as it does from a great height.
  static constexpr float kHorizon = -0.125f;

  // A view onto a target of that many pixels.
  View(const Camera& camera, Vec2 pixels);

  bool Shows(const Object& object) const;
  // The share of the screen's height that something of that size covers at that distance.
  float ScreenHeight(float size, float distance) const;
  // How much of a thing at that distance the fog leaves; model.glsl has the same curve.
  float Clearness(float distance) const;

  Colour Zenith() const;
  Colour SeaDeep() const;
  Colour SeaCrest() const;

  // The uniforms of air.glsl, and those of a lit model.
  void SetAir(gl::Program& program) const;
  void SetLight(gl::Program& program) const;

  Vec3 eye;
  Quat rotation;
  Mat4 projection;
  Mat4 viewProjection;
  Frustum frustum;
  Vec2 pixels;
  float farClip;
  uint32_t layers;

  SceneLighting lighting;
  Vec3 lightColour{0.0f};
  Vec3 toLight{0.0f, 1.0f, 0.0f};
  const Light* sun = nullptr;
  const Light* spot = nullptr;
};

}  // namespace vellora
