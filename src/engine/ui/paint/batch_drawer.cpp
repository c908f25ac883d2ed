#include "engine/ui/paint/batch_drawer.h"

#include <cstddef>

#include "engine/render/gl/gl.h"
#include "engine/render/render_texture.h"

namespace vellora::ui {
namespace {

using ScreenVertex = Painter::ScreenVertex;

// Panels get a program without a texture: sampling one is most of what a pixel costs on the software driver.
gl::Program& ProgramFor(const Brush& brush) {
  static gl::Program flat("interface");
  static gl::Program textured("interface", "TEXTURED");
  static gl::Program grey("interface", "TEXTURED GREY");
  if (brush.grey) return grey;
  return brush.texture || brush.camera ? textured : flat;
}

void Upload(std::span<const Painter::Batch> batches) {
  static gl::Handle array;
  static gl::Handle buffer;
  static std::vector<ScreenVertex> all;
  if (!array) {
    array = gl::Handle(gl::Kind::VertexArray);
    buffer = gl::Handle(gl::Kind::Buffer);
  }
  all.clear();
  for (const Painter::Batch& batch : batches) all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());

  constexpr gl::Attribute kAttributes[] = {{2, GL_FLOAT, offsetof(ScreenVertex, position)},
                                           {2, GL_FLOAT, offsetof(ScreenVertex, uv)},
                                           {4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, colour)}};
  glBindVertexArray(array.Id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
  glBufferData(GL_ARRAY_BUFFER, all.size() * sizeof(ScreenVertex), all.data(), GL_STREAM_DRAW);
  gl::SetAttributes(kAttributes, sizeof(ScreenVertex));
}

}  // namespace

void DrawBatches(std::span<const Painter::Batch> batches, Vec2 screen) {
  if (batches.empty()) return;
  Upload(batches);
  GLint first = 0;
  for (const auto& [brush, bounds, vertices] : batches) {
    gl::Program& program = ProgramFor(brush);
    program.Use();
    program.Set("uScreen", screen);
    if (brush.texture) brush.texture->Bind();
    if (brush.camera) brush.camera->Bind();
    glDrawArrays(GL_TRIANGLES, first, vertices.size());
    gl::CountDraw(vertices.size() / 3);
    first += vertices.size();
  }
}

}  // namespace vellora::ui
