/*
 * Finds the main camera, reads a camera's settings from a template and converts points between the
 * world, the viewport and screen pixels. View and Projection build the matrices, while the point
 * conversions scale by HalfView instead, so the clip distances do not affect them. HalfView takes
 * its shape from the target texture when there is one, and otherwise from the screen.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/application.h"
#include "engine/core/binder.h"
#include "engine/io/assets.h"
#include "engine/render/render_texture.h"

namespace vellora {
namespace {

float AspectOf(const Camera& camera) {
  const Vec2 size = camera.target ? Vec2(camera.target->Width(), camera.target->Height()) : Screen::Size();
  return size.x / size.y;
}

// Half of what the camera sees at one unit's distance.
Vec2 HalfView(const Camera& camera) {
  return Vec2(AspectOf(camera), 1.0f) * std::tan(camera.fieldOfView * kDegreesToRadians / 2);
}

uint32_t MaskOf(const std::vector<std::string>& layers) {
  uint32_t mask = 0;
  for (const std::string& layer : layers) mask |= Layers::Mask(layer);
  return mask;
}

}  // namespace

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : AllEnabled()) {
    if (camera->target || camera->studio || camera->overInterface) continue;
    // A tie in order keeps the camera met first.
    if (!main || camera->order < main->order) main = camera;
  }
  return main;
}

bool Camera::SupportsScreenMask() { return Assets::Exists("shaders/screen_mask.glsl"); }

void Camera::Bind(Binder& bind) {
  bind.Field("fieldOfView", fieldOfView);
  bind.Field("nearClip", nearClip);
  bind.Field("farClip", farClip);
  bind.Field("order", order);
  bind.Field("studio", studio);
  bind.Field("overInterface", overInterface);
  bind.Field("bloom", bloom);

  std::vector<std::string> layers;
  if (bind.Field("layers", layers)) cullingMask = MaskOf(layers);
  // Applied after layers, so a layer named in both stays hidden.
  if (bind.Field("hides", layers)) cullingMask &= ~MaskOf(layers);

  std::string targetName;
  Vec2 size{256.0f};
  const bool isSized = bind.Field("targetSize", size);
  if (!bind.Field("target", targetName)) return;
  target = RenderTexture::Named(targetName);
  // An image may have asked for the texture first, not knowing its size.
  if (isSized && size != Vec2(target->Width(), target->Height())) {
    target->Resize(static_cast<int>(size.x), static_cast<int>(size.y));
  }
}

Mat4 Camera::View() const {
  return glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::Projection(float aspect) const {
  return glm::perspectiveLH_NO(fieldOfView * kDegreesToRadians, aspect, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec3 seen = View() * Vec4(point, 1.0f);
  // A point level with the camera would divide by zero, so it gets the middle at depth 0. Behind
  // the camera z is negative and x and y come out mirrored, so callers must check z.
  if (seen.z == 0.0f) return {0.5f, 0.5f, 0.0f};
  return {Vec2(seen) / (HalfView(*this) * seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const { return WorldToViewport(point) * Vec3(Screen::Size(), 1.0f); }

Vec3 Camera::ScreenToWorld(const Vec3& pixelAndDistance) const {
  // Undoes WorldToScreen: on a screen 800 wide, x = 600 gives 600 / 800 * 2 - 1 = 0.5, half way
  // from the middle to the right edge. The distance is measured along the forward axis, not along
  // the slanted ray.
  const Vec2 across = (Vec2(pixelAndDistance) / Screen::Size() * 2.0f - 1.0f) * HalfView(*this);
  return Owner().Position() + Owner().Rotation() * (Vec3(across, 1.0f) * pixelAndDistance.z);
}

}  // namespace vellora
