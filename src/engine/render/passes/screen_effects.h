// What is done to a finished picture: blur, bloom and the masked transition.
#pragma once

#include <memory>

#include "engine/render/gl/gl.h"

namespace vellora {

struct ScreenMask;

// A framebuffer and its size; number 0 is the screen.
struct DrawTarget {
  GLuint framebuffer;
  int width;
  int height;

  void Bind() const;
  void CopyTo(const DrawTarget& other) const;
};

inline DrawTarget TargetOf(gl::Surface& surface) { return {surface.Framebuffer(), surface.Width(), surface.Height()}; }

// Keeps `surface` if it already has that size, and else makes it anew.
gl::Surface& Fit(std::unique_ptr<gl::Surface>& surface, int width, int height, gl::SurfaceOptions options = {});

// Each of these expects the state of the overlay, and leaves the target bound.
class ScreenEffects {
 public:
  void Blur(const DrawTarget& target, float strength);
  void Bloom(const DrawTarget& target, float intensity);
  void Mask(const ScreenMask& mask);
  // Compiles the programs now, so that the first blurred dialog need not wait for them.
  void Prepare();
  // Has the driver ready its code for each kind of draw that the effects make, onto the screen and into pictures:
  // the scaled copies with draws into small pictures of their own, the rest with draws that no pixel passes.
  void Ready(const DrawTarget& screen);

 private:
  struct Blurrer {
    std::unique_ptr<gl::Surface> reduced;
    std::unique_ptr<gl::Surface> across;
    std::unique_ptr<gl::Surface> result;
  };

  void LayBlurredCopy(Blurrer& blurrer, const DrawTarget& target, int reduction, gl::Program& program, float strength);

  Blurrer _screenBlurrer;
  Blurrer _bloomBlurrer;
  gl::Program _blur{"blur"};
  gl::Program _copy{"copy"};
  gl::Program _bloom{"copy", "BLOOM"};
  gl::Program _mask{"screen_mask"};
};

}  // namespace vellora
