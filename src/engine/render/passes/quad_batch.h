// Collects the quads of billboards, lines and particles, and draws them in as few calls as their order allows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace vellora {

class Sprite;
class Texture;
namespace gl {
class QuadStream;
}
struct View;

class QuadBatch {
 public:
  // Where a sprite is to be read from. Small sprites share one texture.
  struct Picture {
    const Texture* texture;
    Vec2 topLeft;
    Vec2 bottomRight;
  };

  // With no view the quads are seen straight on, as over the interface.
  explicit QuadBatch(const View* view = nullptr);

  // Null gives plain white.
  static Picture PictureOf(const Sprite* sprite);

  const Vec3& Right() const { return _right; }
  const Vec3& Up() const { return _up; }
  Vec3 TowardsEye(const Vec3& point) const;
  float Clearness(const Vec3& point) const;

  // `right` and `up` reach from the centre to the edges.
  void Add(const Picture& picture, const Vec3& centre, const Vec3& right, const Vec3& up, const Colour& colour,
           Blend blend);
  // Corners from the top left, clockwise.
  void Add(const Picture& picture, const std::array<Vec3, 4>& corners, const Colour& top, const Colour& bottom,
           Blend blend);

  // Celestial quads lie on the far plane and sink behind the horizon.
  void Draw(const Mat4& viewProjection, bool celestial = false) const;
  // Has the driver ready its code for drawing quads, celestial or not, with each kind of texture that they read,
  // with quads of no area onto the bound target, in the state that the caller set.
  static void Ready();

 private:
  struct Vertex {
    Vec3 position;
    Vec2 place;
    std::array<uint8_t, 4> colour;
  };

  struct Run {
    const Texture* texture;
    size_t quadCount;
  };

  static gl::QuadStream& Stream();

  const View* _view;
  Vec3 _right = kRight;
  Vec3 _up = kUp;
  std::vector<Vertex> _vertices;
  std::vector<Run> _runs;
};

}  // namespace vellora
