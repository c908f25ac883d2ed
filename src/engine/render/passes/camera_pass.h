// Draws all that one camera sees, in the order that wastes the fewest pixels.
#pragma once

#include <memory>

#include "engine/render/passes/model_pass.h"
#include "engine/render/passes/screen_effects.h"
#include "engine/render/passes/sky_pass.h"

namespace vellora {

class Camera;

// Depth test and culling off, premultiplied blending on.
void SetOverlayState();

class CameraPass {
 public:
  struct Options {
    bool shadows;
    bool smoothEdges;
  };

  // Leaves `target` bound, in the overlay's state.
  void Draw(const Camera& camera, const DrawTarget& target, Options options);
  // The samples that cameras drawing into pictures share are let go while no such camera draws.
  void LetGoOfPictureSamples() { _textureSamples.reset(); }

 private:
  void ResolveOntoScreen(const DrawTarget& samples, const DrawTarget& screen);
  void DrawScene(const View& view);
  static void DrawCelestial(const View& view);
  static void DrawQuads(const View& view);

  ModelPass _models;
  SkyPass _sky;
  std::unique_ptr<gl::Surface> _screenSamples;
  std::unique_ptr<gl::Surface> _screenResolved;
  std::unique_ptr<gl::Surface> _textureSamples;
};

}  // namespace vellora
