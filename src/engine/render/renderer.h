// Draws a frame: cameras with a target, cameras on the screen, the overlay, then cameras over the overlay.
#pragma once

#include <functional>

namespace vellora {

class Camera;
struct Bitmap;

struct FrameStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

enum class Shadows { Off, Hard };

// What the overlay does to the world beneath it.
enum class Cover { None, Blur, Opaque };

class Renderer {
 public:
  // Level 0 draws without anti-aliasing. The level is 2 until it is set.
  static int QualityLevel();
  static void SetQualityLevel(int level);

  static Shadows ShadowMode();
  static void SetShadowMode(Shadows mode);

  // Back to the settings and the lighting of a new program.
  static void Reset();

  // Moves animations and particles on. Once a frame, after the frame hooks and before the after-frame hooks,
  // whether or not the frame is drawn.
  static void Advance();

  // Into the current context's screen; Display::Draw calls it.
  static void Draw(int width, int height);
  // For the frame loop, through Display::DrawAndPresent: draws this frame's world and, once its shadow map is
  // drawn, finishes the frame before it on the screen (its edges, the interface), so that the driver's threads
  // smooth that one while this thread still sets up the triangles of this one. Says whether the screen now holds a
  // finished frame that is yet to be presented; it is the one before this, or this one when it cannot be drawn so.
  // Draw finishes nothing that this left: it draws a whole frame afresh.
  static bool DrawAhead(int width, int height);
  static const FrameStatistics& LastFrame();
  // Draws a camera that has a target, at once, and reads the picture back.
  static Bitmap Capture(const Camera& camera);

  // The overlay is called with the screen bound, depth test and culling off, and premultiplied blending on
  // (ONE, ONE_MINUS_SRC_ALPHA). Whatever the overlay calls in the renderer leaves that state again, but changes the
  // program, the vertex array and the bound textures.
  static void SetOverlay(std::function<void(int width, int height)> overlay);

  // A blurred world is drawn without anti-aliasing, and a hidden one not at all.
  static void SetCover(Cover cover);

  // For the overlay: blurs all that has been drawn so far; `strength` 0..1 fades the effect in.
  static void BlurScreen(float strength);
};

}  // namespace vellora
