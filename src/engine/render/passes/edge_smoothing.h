// Lays a picture drawn with one sample a pixel onto its target, with the stair-steps along its edges smoothed.
#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/passes/screen_effects.h"

namespace vellora {

// Two passes over the target. The first copies the picture and marks in the target's depth buffer the pixels where
// the light changes sharply; the second draws only those again, so the pixels with no edge cost little more than
// the copy. Without a depth buffer every pixel is drawn twice, and the picture is the same.
class EdgeSmoothing {
 public:
  // Leaves `target` bound, with the depth test off.
  void Draw(gl::Surface& picture, const DrawTarget& target);

 private:
  gl::Program _mark{"edges", "MARK"};
  gl::Program _smooth{"edges"};
  // Reads the picture texel by texel, on a unit of its own beside the filtered reads.
  gl::Handle _texels;
};

}  // namespace vellora
