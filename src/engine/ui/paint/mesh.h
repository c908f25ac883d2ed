// A list of coloured, textured triangles in a widget's own space.
#pragma once

#include <vector>

#include "engine/ui/geometry.h"

namespace vellora::ui {

struct Vertex {
  Vec2 position{0};
  Vec4 colour{0};  // premultiplied, so that it can fade to nothing without a dark fringe
  Vec2 uv{0};
};

inline Vec4 Premultiplied(Colour colour) { return Vec4(Vec3(colour.r, colour.g, colour.b) * colour.a, colour.a); }

struct Mesh {
  std::vector<Vertex> vertices;  // three to a triangle

  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) { vertices.insert(vertices.end(), {a, b, c}); }
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
  }
  // `uv.min` goes to `box.min`.
  void AddBox(Box box, Box uv, Vec4 colour);
  void MapTexture(Box box, Box uv);

  // Keeps what lies on the side of the line through `point` that `normal` points to.
  void Cut(Vec2 point, Vec2 normal);
  void CutTo(Box box);
  // Keeps a share of a full turn around `centre`, starting at the top.
  void CutToSector(Vec2 centre, float share, bool clockwise);
};

}  // namespace vellora::ui
