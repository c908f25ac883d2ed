/*
 * Builds and trims lists of separate triangles. All trimming goes through Cut, which clips every
 * triangle against one line and rewrites the list, so a box takes four cuts in turn and a sector
 * two or three. Vertices created on a line get blended colour and texture coordinates, so
 * gradients and pictures run on undisturbed up to the cut.
 */
#include "engine/ui/paint/mesh.h"

#include <array>
#include <numbers>
#include <utility>

namespace vellora::ui {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {glm::mix(a.position, b.position, t), glm::mix(a.colour, b.colour, t), glm::mix(a.uv, b.uv, t)};
}

}  // namespace

void Mesh::AddBox(Box box, Box uv, Vec4 colour) {
  const auto corner = [&](Vec2 at) { return Vertex{box.At(at), colour, uv.At(at)}; };
  AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

void Mesh::MapTexture(Box box, Box uv) {
  for (Vertex& vertex : vertices) vertex.uv = uv.At((vertex.position - box.min) / box.Size());
}

void Mesh::Cut(Vec2 point, Vec2 normal) {
  // The old list is moved out first, since AddTriangle refills the same member.
  const std::vector<Vertex> whole = std::exchange(vertices, {});
  for (size_t first = 0; first < whole.size(); first += 3) {
    std::array<Vertex, 4> kept;
    size_t count = 0;
    for (size_t i = 0; i < 3; ++i) {
      const Vertex& from = whole[first + i];
      const Vertex& to = whole[first + (i + 1) % 3];
      const float fromDepth = glm::dot(from.position - point, normal);
      const float toDepth = glm::dot(to.position - point, normal);
      if (fromDepth > 0) kept[count++] = from;
      // Depths of 3 and -1 put the new vertex three quarters of the way along. The signs differ
      // here, so the divisor is never zero.
      if ((fromDepth > 0) != (toDepth > 0)) kept[count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    // One corner inside leaves 3 vertices and one triangle, two leave 4 and a fan of two; with
    // none the loop adds nothing.
    for (size_t i = 2; i < count; ++i) AddTriangle(kept[0], kept[i - 1], kept[i]);
  }
}

void Mesh::CutTo(Box box) {
  Cut(box.min, {1, 0});
  Cut(box.min, {0, 1});
  Cut(box.max, {-1, 0});
  Cut(box.max, {0, -1});
}

// A line can cut off at most half a turn, so a wider sector is the whole first half and part of the second.
void Mesh::CutToSector(Vec2 centre, float share, bool clockwise) {
  const float side = clockwise ? 1 : -1;
  const float angle = share * 2 * std::numbers::pi_v<float>;
  Mesh firstHalf;
  if (share > 0.5f) {
    firstHalf = *this;
    firstHalf.Cut(centre, {side, 0});
  }
  Cut(centre, {share > 0.5f ? -side : side, 0});
  // Clockwise with a share of 0.25, the normals are (1, 0) and (0, 1), which keep the upper right
  // quarter. With 0.75 the right half is set aside whole, and (-1, 0) and (0, -1) add the lower
  // left.
  Cut(centre, {-side * std::cos(angle), std::sin(angle)});
  vertices.insert(vertices.end(), firstHalf.vertices.begin(), firstHalf.vertices.end());
}

}  // namespace vellora::ui
