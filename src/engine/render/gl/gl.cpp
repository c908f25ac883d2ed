/*
 * Holds the drawing helpers that work on the driver's current bindings: vertex attributes,
 * textures, streamed quads and surfaces to draw into. QuadStream and Surface make their driver
 * objects on first use and again once their handles read as empty, so both can be constructed
 * without touching the driver. Draws made here are reported through CountDraw.
 */
#include "engine/render/gl/gl.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace vellora::gl {
namespace {

// Attaches to whichever framebuffer is bound, so the caller binds its own first. With 0 samples
// the storage is an ordinary single-sampled one.
Handle MakeRenderbuffer(GLenum format, GLenum attachment, int width, int height, int samples) {
  Handle buffer(Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  return buffer;
}

// Splits each quad along the diagonal from its first corner to its third: the second quad gives 4,
// 5, 6 and 4, 6, 7.
std::vector<uint32_t> QuadIndices(size_t quadCount) {
  std::vector<uint32_t> indices;
  indices.reserve(quadCount * 6);
  for (uint32_t first = 0; first < quadCount * 4; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return indices;
}

}  // namespace

void SetAttributes(std::span<const Attribute> attributes, size_t stride, int firstLocation, int divisor) {
  GLuint location = firstLocation;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // Every type but float is normalised, so an integer attribute reaches the shader as a
    // fraction.
    glVertexAttribPointer(location, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    glVertexAttribDivisor(location++, divisor);
  }
}

Handle MakeTexture(GLenum format, int width, int height) {
  Handle texture(Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  // The default filter expects mipmaps, and with this single level the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

QuadStream::QuadStream(size_t vertexSize, std::initializer_list<Attribute> attributes)
    : _vertexSize(vertexSize), _attributes(attributes) {}

void QuadStream::Draw(const void* vertices, size_t quadCount) {
  if (quadCount == 0) return;
  // The handle also reads as empty after its context has gone. All three objects are then made
  // anew, and the index count returns to 0 so that the indices are uploaded again.
  const bool isNew = !_array;
  if (isNew) {
    _array = Handle(Kind::VertexArray);
    _vertices = Handle(Kind::Buffer);
    _indices = Handle(Kind::Buffer);
    _indexedQuads = 0;
  }
  glBindVertexArray(_array.Id());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCount * 4 * _vertexSize), vertices, GL_STREAM_DRAW);
  // The vertex array remembers the layout and the buffer it points into, so once is enough, but
  // only with that buffer bound.
  if (isNew) SetAttributes(_attributes, _vertexSize);
  if (quadCount > _indexedQuads) {
    // Rounding up to a power of two makes uploads rare: 5 quads index 8, and later draws of up to
    // 8 reuse them. The vertex array remembers the index buffer too, hence no binding on the other
    // draws.
    _indexedQuads = std::bit_ceil(quadCount);
    const std::vector<uint32_t> indices = QuadIndices(_indexedQuads);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_INT, nullptr);
  CountDraw(quadCount * 2);
}

// A size of 0 or less becomes 1, since the driver refuses texture storage without any pixels.
Surface::Surface(int width, int height, SurfaceOptions options)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _options(options) {}

GLuint Surface::Framebuffer() {
  if (_framebuffer) return _framebuffer.Id();
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  _framebuffer = Handle(Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
  if (_options.samples > 0) {
    _colour = MakeRenderbuffer(_options.format, GL_COLOR_ATTACHMENT0, _width, _height, _options.samples);
  } else {
    _colour = MakeTexture(_options.format, _width, _height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour.Id(), 0);
  }
  if (_options.depth)
    _depth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, _width, _height, _options.samples);
  constexpr GLfloat kNothing[4] = {};
  glClearBufferfv(GL_COLOR, 0, kNothing);
  // Building can happen in the middle of other drawing, so the target that was bound before is put
  // back.
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  return _framebuffer.Id();
}

void Surface::DrawInto() {
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
  glViewport(0, 0, _width, _height);
}

void Surface::BindTexture(int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  // Called for its effect of making the colour texture if there is none yet. The surface must have
  // no samples, as its colour is otherwise a renderbuffer.
  Framebuffer();
  glBindTexture(GL_TEXTURE_2D, _colour.Id());
  glActiveTexture(GL_TEXTURE0);
}

// No vertex data is supplied: the shader has to place the three corners by itself.
void DrawScreen() {
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  CountDraw(1);
}

}  // namespace vellora::gl
