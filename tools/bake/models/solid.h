// A shape while it is being made: flat faces that are lofted, roughened and coloured, then cut into triangles.
#pragma once

#include <optional>
#include <vector>

#include "figure.h"

namespace vellora::shapes {

struct Face {
  std::vector<Vec3> points;  // convex
  Colour colour{1};
  int column = -1;          // its place around a loft, for stripes
  std::vector<Vec2> ramps;  // of a flagstone, for each point: how far it lies from the joint and from a line

  Vec3 Normal() const;
  // Winds the other way round: its points, and their ramps with them.
  void TurnOver();
};

using Solid = std::vector<Face>;

// One cross-section of a loft, with the colour of the band that ends at it.
struct Section {
  std::vector<Vec3> points;
  Colour colour{1};
};

enum class LoftKind {
  Capped,  // sections are closed loops, and the first and last are filled
  Tube,    // closed loops, open ends
  Strip,   // open curves
};

Solid Loft(const std::vector<Section>& sections, LoftKind kind);
// Covers a flat outline, which may be concave, with triangles that wind as it does.
Solid Fill(const std::vector<Vec3>& outline, Colour colour);
// The same solid with three corners to every face.
Solid Facets(const Solid& solid);

// How a solid's surface is treated. Shapes take it over from the groups around them.
struct Finish {
  Material material;
  float smooth = 0;  // faces that meet at fewer degrees than this share their normals
  float vary = 0;    // random brightness of each face
  float noise = 0;   // random displacement of each point
  float seed = 0;
  bool twoSided = false;
  std::optional<Colour> fade;    // the colour at the bottom
  std::optional<Colour> top;     // of the faces that look up
  std::optional<Colour> stripe;  // of every second column
};

// `placement` is the solid's own place, turn and scale: "bottom" and "up" are meant after it.
std::vector<Triangle> Triangulate(Solid solid, const Finish& finish, const Mat4& placement);

}  // namespace vellora::shapes
