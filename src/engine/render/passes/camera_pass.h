// Draws all that one camera sees, in the order that wastes the fewest pixels.
#pragma once

#include <memory>

#include "engine/render/passes/edge_smoothing.h"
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
  // The canvas that cameras drawing into pictures share is let go while no such camera draws.
  void LetGoOfPictureCanvas() { _pictureCanvas.reset(); }

 private:
  void DrawScene(const View& view);
  static void DrawCelestial(const View& view);
  static void DrawQuads(const View& view);

  ModelPass _models;
  SkyPass _sky;
  // What a camera draws into with one sample a pixel, when its edges are smoothed onto the target.
  std::unique_ptr<gl::Surface> _screenCanvas;
  std::unique_ptr<gl::Surface> _pictureCanvas;
  EdgeSmoothing _edges;
};

}  // namespace vellora
