#include "engine/render/passes/edge_smoothing.h"

namespace vellora {
namespace {

// The steps of the search along an edge for its ends. A count known to the compiler would unroll the loop, and a
// driver can leave a loop that it has kept as soon as all the pixels that it draws together have found both ends.
constexpr int kSteps = 6;

// The unit where the same picture is read without a filter.
constexpr int kTexelUnit = 1;

}  // namespace

void EdgeSmoothing::Draw(gl::Surface& picture, const DrawTarget& target) {
  target.Bind();
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  picture.BindTexture();
  // Unfiltered reads at whole offsets from the pixel cost the driver less than texels fetched by their place, and
  // clamping to the edge keeps them within the picture.
  if (!_texels) {
    _texels = gl::Handle(gl::Kind::Sampler);
    glSamplerParameteri(_texels.Id(), GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(_texels.Id(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(_texels.Id(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_texels.Id(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  picture.BindTexture(kTexelUnit);
  glBindSampler(kTexelUnit, _texels.Id());

  // Marked pixels lie nearest, and the second pass draws in the middle of the depth range, behind them.
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_ALWAYS);
  _mark.Use();
  _mark.Set("uTexels", kTexelUnit);
  gl::DrawScreen();

  glDepthMask(GL_FALSE);
  glDepthFunc(GL_GREATER);
  _smooth.Use();
  _smooth.Set("uSteps", kSteps);
  _smooth.Set("uTexels", kTexelUnit);
  gl::DrawScreen();
  glBindSampler(kTexelUnit, 0);

  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace vellora
