#include "engine/render/passes/edge_smoothing.h"

namespace vellora {
namespace {

// The steps of the search along an edge for its ends. A count known to the compiler would unroll the loop, and a
// driver can leave a loop that it has kept as soon as all the pixels that it draws together have found both ends.
constexpr int kSteps = 6;

}  // namespace

void EdgeSmoothing::Draw(gl::Surface& picture, const DrawTarget& target) {
  target.Bind();
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  picture.BindTexture();

  // Marked pixels lie nearest, and the second pass draws in the middle of the depth range, behind them.
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_ALWAYS);
  _mark.Use();
  gl::DrawScreen();

  glDepthMask(GL_FALSE);
  glDepthFunc(GL_GREATER);
  _smooth.Use();
  _smooth.Set("uSteps", kSteps);
  gl::DrawScreen();

  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace vellora
