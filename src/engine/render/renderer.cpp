#include "engine/render/renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/animator.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/passes/camera_pass.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_lighting.h"

namespace vellora {
namespace {

struct Settings {
  int qualityLevel = 2;
  Shadows shadows = Shadows::Hard;
  Cover cover = Cover::None;
};

Settings settings;
std::function<void(int, int)> drawOverlay;
FrameStatistics statistics;
DrawTarget screen{};
CameraPass cameraPass;
ScreenEffects effects;

enum class Stage { Textures, World, OverInterface };

Stage StageOf(const Camera& camera) {
  if (camera.target) return Stage::Textures;
  return camera.overInterface ? Stage::OverInterface : Stage::World;
}

// Says whether any camera drew.
bool DrawCameras(Stage stage) {
  bool drew = false;
  std::vector<Camera*> cameras = Camera::AllEnabled();
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->studio, camera->order); });
  for (const Camera* camera : cameras) {
    if (StageOf(*camera) != stage) continue;
    drew = true;
    const DrawTarget target = camera->target ? TargetOf(camera->target->Surface()) : screen;
    cameraPass.Draw(*camera, target,
                    {.shadows = settings.shadows == Shadows::Hard,
                     .smoothEdges = settings.qualityLevel > 0 && settings.cover == Cover::None});
    if (camera->target && camera->bloom > 0.0f) effects.Bloom(target, camera->bloom);
    if (camera->screenMask) effects.Mask(*camera->screenMask);
  }
  return drew;
}

}  // namespace

void gl::CountDraw(size_t triangles) {
  ++statistics.drawCalls;
  statistics.triangles += static_cast<int>(triangles);
}

int Renderer::QualityLevel() { return settings.qualityLevel; }
void Renderer::SetQualityLevel(int level) { settings.qualityLevel = level; }

Shadows Renderer::ShadowMode() { return settings.shadows; }
void Renderer::SetShadowMode(Shadows mode) { settings.shadows = mode; }

void Renderer::Reset() {
  settings = {};
  SceneLighting::Current() = {};
}

Bitmap Renderer::Capture(const Camera& camera) {
  if (!camera.target) throw std::invalid_argument("the camera has no target to capture");
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  gl::Surface& surface = camera.target->Surface();
  cameraPass.Draw(camera, TargetOf(surface), {.shadows = settings.shadows == Shadows::Hard, .smoothEdges = false});

  Bitmap picture(surface.Width(), surface.Height());
  glBindFramebuffer(GL_FRAMEBUFFER, surface.Framebuffer());
  for (int y = 0; y < picture.height; ++y) {
    uint8_t* row = &picture.pixels[size_t{4} * picture.width * (picture.height - 1 - y)];
    glReadPixels(0, y, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, row);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  return picture;
}

void Renderer::Advance() {
  // A clip's events may enable and disable animators.
  const std::vector<Ref<Animator>> animators(Animator::AllEnabled().begin(), Animator::AllEnabled().end());
  for (const Ref<Animator>& animator : animators) {
    if (!animator || !animator->IsRunning()) continue;
    Log::Guarded("an animation", [&] { animator->Advance(animator->realTime ? Time::RealDelta() : Time::Delta()); });
  }
  for (Particles* particles : Particles::AllEnabled()) {
    particles->Advance(particles->realTime || particles->overInterface ? Time::RealDelta() : Time::Delta());
  }
}

void Renderer::Draw(int width, int height) {
  statistics = {};
  screen = {0, std::max(width, 1), std::max(height, 1)};
  effects.Prepare();
  if (!DrawCameras(Stage::Textures)) cameraPass.LetGoOfPictureCanvas();

  screen.Bind();
  const bool showsWorld = settings.cover != Cover::Opaque;
  if (!showsWorld || !Camera::Main()) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (showsWorld) DrawCameras(Stage::World);

  SetOverlayState();
  if (drawOverlay) drawOverlay(screen.width, screen.height);
  DrawCameras(Stage::OverInterface);
}

const FrameStatistics& Renderer::LastFrame() { return statistics; }

void Renderer::SetOverlay(std::function<void(int width, int height)> overlay) { drawOverlay = std::move(overlay); }

void Renderer::SetCover(Cover cover) { settings.cover = cover; }

void Renderer::BlurScreen(float strength) {
  if (strength > 0.0f) effects.Blur(screen, strength);
}

}  // namespace vellora
