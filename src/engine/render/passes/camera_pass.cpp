#include "engine/render/passes/camera_pass.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/particles.h"
#include "engine/render/passes/quad_batch.h"
#include "engine/render/render_texture.h"

namespace vellora {
namespace {

// Opaque models, the sky, blended models, and quads: the parts of a scene that are readied a frame apart.
constexpr int kSceneParts = 4;

// Particles are left out once the fog has taken all but this much of them.
constexpr float kFaintestParticles = 0.25f;

void SetOpaqueState() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

Bounds BoundsOf(const Billboard& billboard) {
  const Vec3 reach(std::max(billboard.size.x, billboard.size.y));
  return Bounds{-reach, reach}.Transformed(billboard.Owner().LocalToWorld());
}

}  // namespace

void SetOverlayState() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void CameraPass::Draw(const Camera& camera, const DrawTarget& target, Options options) {
  const View view(camera, Vec2(target.width, target.height));
  glDisable(GL_SCISSOR_TEST);
  SetOpaqueState();
  _models.Prepare(view, options.shadows, options.afterShadows && options.afterShadowsFinishesMap);
  if (options.afterShadows) {
    options.afterShadows();
    glDisable(GL_SCISSOR_TEST);
    SetOpaqueState();
  }

  // A camera that draws over what is on the screen has to draw straight onto it.
  const bool fillsTarget = camera.target || !(camera.studio || camera.overInterface);
  gl::Surface* canvas = nullptr;
  if (camera.target) {
    canvas = &Fit(_pictureCanvas, target.width, target.height, {.depth = true});
  } else if (fillsTarget && options.smoothEdges) {
    _edgesLeftFor.reset();
    canvas = &Fit(_screenCanvas, target.width, target.height, {.depth = true});
  }
  (canvas ? TargetOf(*canvas) : target).Bind();

  const Colour clear = camera.studio ? Colour(0.0f) : WithAlpha(view.lighting.fogColour, 1.0f);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  const bool hasBackground = !fillsTarget || view.lighting.sky;
  glClear(GL_DEPTH_BUFFER_BIT | (hasBackground ? 0 : GL_COLOR_BUFFER_BIT));
  DrawScene(view);

  if (camera.target) {
    // A picture has no depth buffer to mark its edges in: the canvas lends its own once the picture holds the world.
    const DrawTarget onCanvas = TargetOf(*canvas);
    onCanvas.CopyTo(target);
    _edges.Draw(camera.target->Surface(), onCanvas);
    onCanvas.CopyTo(target);
  } else if (canvas && options.edgesLater) {
    _edgesLeftFor = target;
    return;
  } else if (canvas) {
    _edges.Draw(*canvas, target);
  }
  target.Bind();
  SetOverlayState();
}

void CameraPass::SmoothLeftEdges() {
  if (!_edgesLeftFor || !_screenCanvas) return;
  const DrawTarget target = *std::exchange(_edgesLeftFor, std::nullopt);
  _edges.Draw(*_screenCanvas, target);
  target.Bind();
  SetOverlayState();
}

void CameraPass::ForgetReady() {
  _partsReady = 0;
  _readyCanvas.reset();
}

bool CameraPass::Ready(const DrawTarget& screen) {
  // Cameras that draw into pictures, and the world where its edges are smoothed, draw into a canvas; the driver's
  // code follows its formats, not its size. A canvas is also read as a picture, by code that follows whether its
  // sides are powers of two. The world's models, sky and quads are each a part, into the canvas and then onto the
  // screen, where the world is drawn at the lowest quality, which may be chosen at any time; then the edges.
  const auto side = [](int length) { return (length & (length - 1)) == 0 ? 2 : 3; };
  if (!_readyCanvas)
    _readyCanvas =
        std::make_unique<gl::Surface>(side(screen.width), side(screen.height), gl::SurfaceOptions{.depth = true});
  const DrawTarget canvas = TargetOf(*_readyCanvas);
  // Nothing passes an empty scissor, whatever is drawn.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 0, 0);
  const int part = _partsReady++;
  if (part == 0) {
    SetOpaqueState();
    _models.ReadyShadowMap();
  } else if (part <= kSceneParts) {
    canvas.Bind();
    ReadyScene(part - 1);
  } else if (part <= 2 * kSceneParts) {
    screen.Bind();
    ReadyScene(part - 1 - kSceneParts);
  } else if (part == 2 * kSceneParts + 1) {
    _edges.Draw(*_readyCanvas, screen);
  } else {
    for (const int length : {2, 3}) {
      gl::Surface picture(length, length);
      _edges.Draw(picture, canvas);
    }
    ForgetReady();  // for another display
  }
  glDisable(GL_SCISSOR_TEST);
  screen.Bind();
  SetOverlayState();
  return _partsReady == 0;
}

// In the states of DrawScene.
void CameraPass::ReadyScene(int part) {
  SetOpaqueState();
  if (part == 0) return _models.Ready();
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  if (part == 1) _sky.Ready();
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (part == 2) _models.Ready();
  if (part == 3) QuadBatch::Ready();
  glDepthMask(GL_TRUE);
}

void CameraPass::DrawScene(const View& view) {
  _models.DrawOpaque(view);
  if (view.lighting.sky) SkyPass::DrawScenery(view, _models);

  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  if (view.lighting.sky) _sky.Draw(view);

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DrawCelestial(view);
  _models.DrawBlended(view);
  DrawQuads(view);
  glDepthMask(GL_TRUE);
}

// All of them are equally far, so they lie over one another as their objects follow one another in the tree.
void CameraPass::DrawCelestial(const View& view) {
  const auto placeInTree = [](const Billboard* billboard) {
    std::vector<int> place;
    for (const Object* object = &billboard->Owner(); object->Parent(); object = object->Parent()) {
      place.insert(place.begin(), object->SiblingIndex());
    }
    return place;
  };
  std::vector<const Billboard*> bodies;
  for (const Billboard* billboard : Billboard::AllEnabled()) {
    if (billboard->celestial && view.Shows(billboard->Owner())) bodies.push_back(billboard);
  }
  std::ranges::sort(bodies, {}, placeInTree);

  QuadBatch batch(&view);
  for (const Billboard* body : bodies) body->AddQuads(batch);
  batch.Draw(view.viewProjection, true);
}

void CameraPass::DrawQuads(const View& view) {
  using Source = std::variant<Billboard*, Line*, Particles*>;
  std::vector<std::pair<float, Source>> seen;
  const auto away = [&](const Component* source) { return glm::distance(source->Owner().Position(), view.eye); };
  const auto add = [&](auto* source) {
    if (view.Shows(source->Owner())) seen.emplace_back(away(source), source);
  };

  for (Billboard* billboard : Billboard::AllEnabled()) {
    if (!billboard->celestial && view.frustum.Touches(BoundsOf(*billboard))) add(billboard);
  }
  for (Line* line : Line::AllEnabled()) add(line);
  for (Particles* particles : Particles::AllEnabled()) {
    if (particles->overInterface || !particles->IsPlaying()) continue;
    if (view.Clearness(away(particles)) > kFaintestParticles && view.frustum.Touches(particles->WorldBounds()))
      add(particles);
  }
  std::ranges::stable_sort(seen, std::greater{}, &std::pair<float, Source>::first);

  QuadBatch batch(&view);
  for (const auto& [distance, source] : seen) std::visit([&](auto* part) { part->AddQuads(batch); }, source);
  batch.Draw(view.viewProjection);
}

}  // namespace vellora
