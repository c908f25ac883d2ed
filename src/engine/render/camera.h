// Looks along its object's forward axis, and draws what it sees on the screen or into a texture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/registry.h"

namespace vellora {

class RenderTexture;
class Sprite;

// Covers the parts of a camera's picture where the mask is darker than `value`.
struct ScreenMask {
  const Sprite* mask = nullptr;
  float value = 0.0f;
  Colour colour{0.0f, 0.0f, 0.0f, 1.0f};
  bool invert = false;
};

class Camera : public Registered<Camera> {
 public:
  // The enabled camera that draws the world on the screen, or empty.
  static Ref<Camera> Main();

  // False when the content lacks the shader.
  static bool SupportsScreenMask();

  void Bind(Binder& bind) override;

  Mat4 View() const;
  Mat4 Projection(float aspect) const;

  // x and y run 0..1 from the bottom left; z is the distance in front of the camera.
  Vec3 WorldToViewport(const Vec3& point) const;
  // The same in pixels.
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ScreenToWorld(const Vec3& pixelAndDistance) const;

  float fieldOfView = 60.0f;  // vertical, in degrees
  float nearClip = 0.5f;
  float farClip = 1500.0f;
  uint32_t cullingMask = ~0u;  // a bit for each layer; in a template, layers="Default Road" or hides="Preview"
  int order = 0;               // lower draws first

  // A studio camera shows models in fixed, neutral ambient light, with no sky, fog or shadow, over what is there
  // already (in a texture, over nothing). For previews.
  bool studio = false;
  bool overInterface = false;
  std::shared_ptr<RenderTexture> target;  // in a template, target="name" targetSize="256 256"
  float bloom = 0.0f;                     // only with a target
  std::optional<ScreenMask> screenMask;
};

}  // namespace vellora
