// Draws all that one camera sees, in the order that wastes the fewest pixels.
#pragma once

#include <functional>
#include <memory>
#include <optional>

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
    // Called once the shadow map is drawn and before anything else is, while nothing of this camera's picture has been
    // handed over but the map: the frame before can be finished then without waiting for this one's drawing.
    std::function<void()> afterShadows = {};
    // afterShadows reads a picture that the driver drew, which makes the driver finish the shadow map as well: the
    // models then read the map itself, and not a copy of it.
    bool afterShadowsFinishesMap = false;
    // A camera that smooths its edges onto the screen leaves them to SmoothLeftEdges.
    bool edgesLater = false;
  };

  // Leaves `target` bound, in the overlay's state, unless it leaves its edges for later.
  void Draw(const Camera& camera, const DrawTarget& target, Options options);
  // Smooths the edges that the last Draw left onto the screen, if it left them and they are still wanted; once
  // this camera pass has begun to draw anything else into the screen's canvas, the picture would be another.
  void SmoothLeftEdges();
  void ForgetLeftEdges() { _edgesLeftFor.reset(); }
  // Has the driver ready its code for the next few kinds of draw that a camera may make, onto the screen or into a
  // picture, with draws of no area and no pixel: without a cache of shaders on disk, each kind that it first meets
  // in a frame holds that frame for tens of milliseconds. Says whether all are ready. Leaves the screen bound, in
  // the overlay's state.
  bool Ready(const DrawTarget& screen);
  // Starts the readying again from its first kind, as for a new display.
  void ForgetReady();
  // The canvas that cameras drawing into pictures share is let go while no such camera draws.
  void LetGoOfPictureCanvas() { _pictureCanvas.reset(); }

 private:
  void DrawScene(const View& view);
  void ReadyScene(int part);
  static void DrawCelestial(const View& view);
  static void DrawQuads(const View& view);

  ModelPass _models;
  SkyPass _sky;
  // What a camera draws into with one sample a pixel, when its edges are smoothed onto the target.
  std::unique_ptr<gl::Surface> _screenCanvas;
  std::unique_ptr<gl::Surface> _pictureCanvas;
  EdgeSmoothing _edges;
  // Of the kinds of draw to ready, how many parts are done; and what stands for the canvases meanwhile.
  int _partsReady = 0;
  std::unique_ptr<gl::Surface> _readyCanvas;
  // Where the screen's canvas is to be smoothed onto.
  std::optional<DrawTarget> _edgesLeftFor;
};

}  // namespace vellora
