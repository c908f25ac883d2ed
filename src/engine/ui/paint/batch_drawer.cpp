/*
 * Joins the vertices of every batch into one list, uploads it once, then issues one draw call per
 * batch over that batch's run of the buffer. Upload leaves bound the vertex array that the draws
 * read, so it has to come before them, and Use then sets program, screen size and textures for
 * each draw. ReadyBrushes takes the same path, so the driver meets the same state as in a real
 * frame.
 */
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
  // Grey is tested first because its program samples a texture as well; Painter::Draw leaves the
  // flag set only on brushes that have one.
  if (brush.grey) return grey;
  return brush.texture || brush.camera ? textured : flat;
}

void Upload(std::span<const ScreenVertex> all) {
  static gl::Handle array;
  static gl::Handle buffer;
  // The handles are filled on the first call, when a GL context has to be current, and reused
  // afterwards.
  if (!array) {
    array = gl::Handle(gl::Kind::VertexArray);
    buffer = gl::Handle(gl::Kind::Buffer);
  }

  constexpr gl::Attribute kAttributes[] = {{2, GL_FLOAT, offsetof(ScreenVertex, position)},
                                           {2, GL_FLOAT, offsetof(ScreenVertex, uv)},
                                           {4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, colour)}};
  glBindVertexArray(array.Id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
  glBufferData(GL_ARRAY_BUFFER, all.size() * sizeof(ScreenVertex), all.data(), GL_STREAM_DRAW);
  gl::SetAttributes(kAttributes, sizeof(ScreenVertex));
}

void Use(const Brush& brush, Vec2 screen) {
  gl::Program& program = ProgramFor(brush);
  program.Use();
  program.Set("uScreen", screen);
  if (brush.texture) brush.texture->Bind();
  if (brush.camera) brush.camera->Bind();
}

}  // namespace

void DrawBatches(std::span<const Painter::Batch> batches, Vec2 screen) {
  if (batches.empty()) return;
  static std::vector<ScreenVertex> all;
  all.clear();
  for (const Painter::Batch& batch : batches) all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
  Upload(all);
  // Batches of 6 and 9 vertices are drawn from 0 and from 6, and count as 2 and 3 triangles.
  GLint first = 0;
  for (const auto& [brush, bounds, vertices] : batches) {
    Use(brush, screen);
    glDrawArrays(GL_TRIANGLES, first, vertices.size());
    gl::CountDraw(vertices.size() / 3);
    first += vertices.size();
  }
}

void ReadyBrushes(std::span<const Brush> brushes, Vec2 screen) {
  if (brushes.empty()) return;
  // Beyond the screen's corner.
  const ScreenVertex nowhere{Vec2(-1), Vec2(0), {0, 0, 0, 0}};
  const ScreenVertex triangle[] = {nowhere, nowhere, nowhere};
  Upload(triangle);
  for (const Brush& brush : brushes) {
    Use(brush, screen);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
}

}  // namespace vellora::ui
