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
  // Once the casters are drawn. Unless `copy`, the models read the map where it was drawn.
  void End(bool copy);
  void Forget() { _reach.reset(); }

  // Whether a shadow may fall within these bounds; the rest of the world is drawn without looking the map up.
  bool Reaches(const Bounds& bounds) const { return _reach && _reach->Touches(bounds); }
  // Around where on the screen the map may darken what lies within these bounds: behind the casters as the light
  // sees them. Beyond the map's farthest plane it still darkens what lies behind a caster.
  ScreenArea Footprint(const Bounds& bounds, const Mat4& viewProjection) const;
  const Mat4& WorldToMap() const { return _worldToMap; }
  void Bind() const;

 private:
  void Create();

  gl::Handle _depth;
  gl::Handle _framebuffer;
  // Each time that a picture it has drawn into is made ready for reading, the software driver draws all that it has
  // been given and waits for the end, until it happens to reuse the memory that it drew with; a copy is written
  // without drawing. So models read a copy, unless something else has made the driver finish the map before them.
  gl::Handle _copy;
  gl::Handle _copyFramebuffer;
  bool _copied = false;
  std::optional<Frustum> _reach;
  std::array<Vec4, 5> _shade;
  Mat4 _worldToMap{1.0f};
};

}  // namespace vellora
