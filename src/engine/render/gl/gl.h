// OpenGL ES 3 and the helpers that all drawing shares. For the engine's source files only.
#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/handle.h"

namespace vellora::gl {

// A shader program, compiled when first used. One file, content/shaders/<name>.glsl, holds both stages under
// `#ifdef VERTEX` and `#ifdef FRAGMENT`; it may `#include "other.glsl"`. The version and precision lines are added.
class Program {
 public:
  // `defines` are names separated by spaces.
  explicit Program(std::string name, std::string defines = {});

  void Use();
  // Compiles it unless that has been done for this display.
  void Prepare();

  // These set a uniform of the program in use; one that the shader lacks is ignored.
  void Set(std::string_view uniform, int value);
  void Set(std::string_view uniform, float value);
  void Set(std::string_view uniform, const Vec2& value);
  void Set(std::string_view uniform, const Vec3& value);
  void Set(std::string_view uniform, const Vec4& value);
  void Set(std::string_view uniform, const Mat4& value);
  void Set(std::string_view uniform, std::span<const Vec4> values);

 private:
  void Build();
  GLint Location(std::string_view uniform);

  std::string _name;
  std::string _defines;
  Handle _handle;
  std::map<std::string, GLint, std::less<>> _locations;
};

// One vertex attribute; its location is its place in the list. Bytes are normalised to 0..1.
struct Attribute {
  int size;
  GLenum type;
  size_t offset;
};

// Points consecutive locations, from `firstLocation`, into the bound array buffer.
void SetAttributes(std::span<const Attribute> attributes, size_t stride, int firstLocation = 0, int divisor = 0);

// An empty, smoothly filtered texture, left bound.
Handle MakeTexture(GLenum format, int width, int height);

// Draws quads that are rebuilt every frame: four vertices each, in order around the edge.
class QuadStream {
 public:
  QuadStream(size_t vertexSize, std::initializer_list<Attribute> attributes);

  void Draw(const void* vertices, size_t quadCount);

 private:
  size_t _vertexSize;
  std::vector<Attribute> _attributes;
  size_t _indexedQuads = 0;
  Handle _array;
  Handle _vertices;
  Handle _indices;
};

struct SurfaceOptions {
  bool depth = false;
  int samples = 0;
  GLenum format = GL_RGBA8;
};

// Something to draw into: a colour texture with an optional depth buffer, or a multisampled pair to resolve.
class Surface {
 public:
  Surface(int width, int height, SurfaceOptions options = {});

  int Width() const { return _width; }
  int Height() const { return _height; }

  void DrawInto();
  void BindTexture(int unit = 0);
  GLuint Framebuffer();

 private:
  int _width;
  int _height;
  SurfaceOptions _options;
  Handle _framebuffer;
  Handle _colour;
  Handle _depth;
};

inline void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

// One triangle over the whole viewport, for a shader that includes "screen.glsl".
void DrawScreen();

// Every draw call reports here, so that the frame's statistics are true.
void CountDraw(size_t triangles);

}  // namespace vellora::gl
