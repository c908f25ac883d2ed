// The depth of the few models that cast a shadow, as the directional light sees them.
#pragma once

#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/gl/handle.h"

namespace vellora {

class ShadowMap {
 public:
  // Fits the map around the casters and makes it what is drawn into. Gives the light's view-projection.
  Mat4 Begin(const Bounds& casters, const Vec3& toLight);
  void Forget() { _reach.reset(); }

  // Whether a shadow may fall within these bounds; the rest of the world is drawn without looking the map up.
  bool Reaches(const Bounds& bounds) const { return _reach && _reach->Touches(bounds); }
  const Mat4& WorldToMap() const { return _worldToMap; }
  void Bind() const;

 private:
  void Create();

  gl::Handle _depth;
  gl::Handle _framebuffer;
  std::optional<Frustum> _reach;
  Mat4 _worldToMap{1.0f};
};

}  // namespace vellora
