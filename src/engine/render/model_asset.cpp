/*
 * Keeps each model file parsed once under its name and moves its mesh to the graphics card when
 * first bound. Find fills the map and marks the asset as one that can be read again; BindMesh
 * uploads, then frees the copy in memory. LetGoOfUnsentMeshes frees that copy for models not yet
 * uploaded, and BindMesh parses the file again when it finds the vertices gone.
 */
#include "engine/render/model_asset.h"

#include <algorithm>
#include <map>

#include "engine/io/assets.h"
#include "engine/render/gl/gl.h"

namespace vellora {
namespace {

std::map<std::string, ModelAsset, std::less<>>& Loaded() {
  static std::map<std::string, ModelAsset, std::less<>> loaded;
  return loaded;
}

}  // namespace

const ModelAsset* ModelAsset::Find(std::string_view name) {
  auto& loaded = Loaded();
  auto found = loaded.find(name);
  if (found == loaded.end()) {
    const std::string file = "models/" + std::string(name) + ".glb";
    // A map never moves its entries, so the pointers handed out stay valid as others are added. If
    // Parse throws, nothing is stored and the next call tries again.
    found = loaded.emplace(name, Parse(Assets::Read(file), file)).first;
    found->second._isFound = true;
  }
  return &found->second;
}

void ModelAsset::LetGoOfUnsentMeshes() {
  for (auto& [name, asset] : Loaded()) {
    if (asset._array) continue;
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    asset.vertices = std::vector<Vertex>();
    asset.indices = std::vector<uint32_t>();
  }
}

int ModelAsset::IndexOfNode(std::string_view name) const {
  const auto found = std::ranges::find(nodes, name, &Node::name);
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

const Clip* ModelAsset::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

void ModelAsset::BindMesh() const {
  if (_array) {
    glBindVertexArray(_array.Id());
    return;
  }
  static constexpr gl::Attribute kAttributes[] = {
      {3, GL_FLOAT, offsetof(Vertex, position)},
      {4, GL_BYTE, offsetof(Vertex, normal)},
      {4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour)},
      {4, GL_UNSIGNED_BYTE, offsetof(Vertex, node)},
  };
  _array = gl::Handle(gl::Kind::VertexArray);
  _vertexBuffer = gl::Handle(gl::Kind::Buffer);
  _indexBuffer = gl::Handle(gl::Kind::Buffer);
  // Only the mesh is taken from the second parse; levels and node ranges stay from the first, so
  // the file must still hold the same model.
  if (_isFound && vertices.empty()) {
    ModelAsset again = Parse(Assets::Read(file), file);
    vertices = std::move(again.vertices);
    indices = std::move(again.indices);
  }
  // The vertex array records the index buffer bound while it is current, so it has to be bound
  // before the buffers.
  glBindVertexArray(_array.Id());
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  gl::SetAttributes(kAttributes, sizeof(Vertex));
  // Copied before the vertices and indices are let go below.
  if (keepsShape && _shape.indices.empty()) {
    _shape.positions.resize(vertices.size());
    std::ranges::transform(vertices, _shape.positions.begin(), &Vertex::position);
    _shape.indices = indices;
  }
  if (_isFound) {
    vertices = std::vector<Vertex>();
    indices = std::vector<uint32_t>();
  }
}

void ModelAsset::RebindIndices() const { glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Id()); }

}  // namespace vellora
