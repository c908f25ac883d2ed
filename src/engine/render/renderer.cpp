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

CameraPass::Options OptionsFor() {
  return {.shadows = settings.shadows == Shadows::Hard,
          .smoothEdges = settings.qualityLevel > 0 && settings.cover == Cover::None};
}

std::vector<Camera*> CamerasOf(Stage stage) {
  std::vector<Camera*> cameras = Camera::AllEnabled();
  std::erase_if(cameras, [&](const Camera* camera) { return StageOf(*camera) != stage; });
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->studio, camera->order); });
  return cameras;
}

// Says whether any camera drew.
bool DrawCameras(Stage stage) {
  const std::vector<Camera*> cameras = CamerasOf(stage);
  for (const Camera* camera : cameras) {
    const DrawTarget target = camera->target ? TargetOf(camera->target->Surface()) : screen;
    cameraPass.Draw(*camera, target, OptionsFor());
    if (camera->target && camera->bloom > 0.0f) effects.Bloom(target, camera->bloom);
    if (camera->screenMask) effects.Mask(*camera->screenMask);
  }
  return !cameras.empty();
}

void DrawInterface() {
  SetOverlayState();
  if (drawOverlay) drawOverlay(screen.width, screen.height);
  DrawCameras(Stage::OverInterface);
}

// A frame that DrawAhead left with its world drawn, and its edges, its screen's mask and the interface to come.
bool unfinished = false;
// The screen holds a finished frame that DrawAhead has not yet said.
bool unshown = false;

// Each part goes to the drawing threads as soon as it is set up: they smooth the edges while this thread sets up the
// interface's triangles, and draw the interface while it sets up the next frame's.
void FinishFrame() {
  if (!std::exchange(unfinished, false)) return;
  cameraPass.SmoothLeftEdges();
  if (const Ref<Camera> main = Camera::Main(); main && main->screenMask) effects.Mask(*main->screenMask);
  glFlush();
  DrawInterface();
  glFlush();
  unshown = true;
}

void LeaveUnfinished() {
  unfinished = false;
  cameraPass.ForgetLeftEdges();
}

void BeginFrame(int width, int height) {
  statistics = {};
  screen = {0, std::max(width, 1), std::max(height, 1)};
  effects.Prepare();
  if (!DrawCameras(Stage::Textures)) cameraPass.LetGoOfPictureCanvas();
}

// Whether the world's kinds of draw have been readied, a part a frame, under a cover that hides the world, such as
// the loading screen's, for the programs of this display.
bool readied = false;
bool camerasReady = false;

// The cameras' parts, then the screen effects'. Leaves the frame's figures as they were.
void ReadyWorld() {
  const FrameStatistics counted = statistics;
  if (!camerasReady) {
    camerasReady = cameraPass.Ready(screen);
  } else {
    effects.Ready(screen);
    readied = true;
  }
  statistics = counted;
}

// The world and the interface, once the pictures are drawn.
void DrawRest() {
  screen.Bind();
  const bool showsWorld = settings.cover != Cover::Opaque;
  if (!showsWorld && !readied) ReadyWorld();
  if (!showsWorld || !Camera::Main()) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (showsWorld) DrawCameras(Stage::World);
  DrawInterface();
  unshown = true;
}

// The frame can be drawn ahead when one camera draws the world onto the screen and smooths its edges there, and
// nothing but the interface lies over it.
Camera* DrawnAhead() {
  if (settings.cover != Cover::None || settings.qualityLevel == 0) return nullptr;
  const std::vector<Camera*> world = CamerasOf(Stage::World);
  if (world.size() != 1 || world[0]->studio) return nullptr;
  return CamerasOf(Stage::OverInterface).empty() ? world[0] : nullptr;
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
  LeaveUnfinished();
  unshown = false;
  readied = camerasReady = false;
  cameraPass.ForgetReady();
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
  LeaveUnfinished();
  BeginFrame(width, height);
  DrawRest();
}

bool Renderer::DrawAhead(int width, int height) {
  BeginFrame(width, height);
  if (Camera* camera = DrawnAhead()) {
    CameraPass::Options options = OptionsFor();
    options.afterShadows = FinishFrame;
    // Its edges are smoothed from the picture of its world.
    options.afterShadowsFinishesMap = unfinished;
    options.edgesLater = true;
    cameraPass.Draw(*camera, screen, options);
    unfinished = true;
    glFlush();
  } else {
    // What is left of the frame before would be drawn over at once.
    LeaveUnfinished();
    DrawRest();
  }
  return std::exchange(unshown, false);
}

const FrameStatistics& Renderer::LastFrame() { return statistics; }

void Renderer::SetOverlay(std::function<void(int width, int height)> overlay) { drawOverlay = std::move(overlay); }

void Renderer::SetCover(Cover cover) { settings.cover = cover; }

void Renderer::BlurScreen(float strength) {
  if (strength > 0.0f) effects.Blur(screen, strength);
}

}  // namespace vellora
