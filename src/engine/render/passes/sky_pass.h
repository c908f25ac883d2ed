// Fills whatever the models left uncovered: far scenery, the dome of the sky and the sea of cloud.
#pragma once

#include <map>

#include "engine/render/gl/gl.h"
#include "engine/render/passes/view.h"
#include "engine/render/texture.h"

namespace vellora {

class ModelPass;
class Sprite;

class SkyPass {
 public:
  static void DrawScenery(const View& view, ModelPass& models);
  void Draw(const View& view);
  // Has the driver ready its code for the dome and for each kind of sea, with a quad of no area onto the bound
  // target, in the state that the caller set.
  void Ready();

 private:
  void DrawSea(const View& view, const Mat4& turnProjection);

  gl::Program _domeProgram{"sky"};
  gl::Program _seaProgram{"sky", "SEA"};
  gl::QuadStream _quads{sizeof(Vec3), {{3, GL_FLOAT, 0}}};
  std::map<const Sprite*, Texture> _seas;
};

}  // namespace vellora
