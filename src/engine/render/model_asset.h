// What one glTF file holds, merged so that each detail level is drawn in a single call.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/clip.h"
#include "engine/render/gl/handle.h"
#include "engine/render/material.h"

namespace vellora {

class ModelAsset {
 public:
  static constexpr size_t kMostNodes = 64;

  // In the model's own space, at rest.
  struct Vertex {
    Vec3 position;
    std::array<int8_t, 4> normal;  // and, last, how far it lies from a line inlaid in the surface; 127 for none
    std::array<uint8_t, 4> colour;
    uint8_t node;
    uint8_t paint;  // 0 for none, else one more than its place in kPaintNames
    uint8_t glow;
    uint8_t joint;  // how far it lies from a joint drawn on the surface; 255 for none
  };

  // A run of `indices`.
  struct Range {
    size_t firstIndex = 0;
    size_t indexCount = 0;
    size_t jointedCount = 0;  // of a detail level, the last so many are of flagstones

    auto operator<=>(const Range&) const = default;
  };

  // A parent comes before its children.
  struct Node {
    std::string name;
    int parent = -1;
    NodePose rest;
    Mat4 fromModel{1.0f};
    Bounds bounds;  // of its own vertices
    Range range;    // its own triangles, unless it belongs to a detail level
  };

  // models/<name>.glb, loaded once and kept. Both throw, naming the file, when it is missing or malformed.
  static const ModelAsset* Find(std::string_view name);
  static ModelAsset Parse(const std::string& bytes, const std::string& file);

  int IndexOfNode(std::string_view name) const;
  const Clip* FindClip(std::string_view name) const;

  // Binds its vertex array, uploading the mesh the first time. A model found by name then lets go of its
  // vertices and indices, and reads them again from its file for a later display.
  void BindMesh() const;
  // Rebinds its own indices to its vertex array, once a draw has bound others to it.
  void RebindIndices() const;
  // Models found by name that have not been drawn let go of their vertices and indices too, such as the relics
  // that a screen lists but does not show: they are read again from the file when first drawn.
  static void LetGoOfUnsentMeshes();

  std::string file;
  mutable std::vector<Vertex> vertices;
  mutable std::vector<uint32_t> indices;
  std::vector<Range> levels;
  std::vector<Node> nodes;
  std::vector<Clip> clips;
  std::vector<Vec3> collisionPoints;
  std::array<Vec4, kPaintNames.size()> paints{};
  Bounds bounds;
  bool hasJoints = false;  // it has flagstones, whose joints and lines a shader of their own draws on them
  // Set before the mesh is first uploaded, it keeps the positions and indices that `Shape` gives for good.
  mutable bool keepsShape = false;

  struct Shape {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
  };
  // Empty unless `keepsShape` was set before the upload.
  const Shape& KeptShape() const { return _shape; }

 private:
  bool _isFound = false;
  mutable gl::Handle _array;
  mutable gl::Handle _vertexBuffer;
  mutable gl::Handle _indexBuffer;
  mutable Shape _shape;
};

}  // namespace vellora
