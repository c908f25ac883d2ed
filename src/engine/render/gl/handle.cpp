/*
 * Creates and deletes driver objects according to their kind, and ties each handle to the context
 * that was current when it was made. ForgetAll moves the context number on, which empties all
 * earlier handles at once without a call to the driver.
 */
#include "engine/render/gl/handle.h"

#include <GLES3/gl3.h>

#include <utility>

namespace vellora::gl {
namespace {

unsigned currentContext = 1;

GLuint Create(Kind kind) {
  GLuint id = 0;
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &id);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &id);
      break;
    case Kind::Texture:
      glGenTextures(1, &id);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &id);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &id);
      break;
    case Kind::Program:
      id = glCreateProgram();
      break;
    case Kind::Sampler:
      glGenSamplers(1, &id);
      break;
  }
  return id;
}

}  // namespace

Handle::Handle(Kind kind) : _kind(kind), _id(Create(kind)), _context(currentContext) {}

Handle::Handle(Handle&& other) noexcept { *this = std::move(other); }

// Swapping hands the old object to the other handle, which deletes it when it goes itself.
// Assigning a fresh temporary thus frees what was held before.
Handle& Handle::operator=(Handle&& other) noexcept {
  std::swap(_kind, other._kind);
  std::swap(_id, other._id);
  std::swap(_context, other._context);
  return *this;
}

// A handle from an earlier context must not delete: its number may by now name some other object
// in the new one.
Handle::~Handle() {
  if (*this) Release();
}

Handle::operator bool() const { return _id != 0 && _context == currentContext; }

void Handle::ForgetAll() { ++currentContext; }

void Handle::Release() {
  switch (_kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &_id);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &_id);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &_id);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &_id);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &_id);
      break;
    case Kind::Program:
      glDeleteProgram(_id);
      break;
    case Kind::Sampler:
      glDeleteSamplers(1, &_id);
      break;
  }
}

}  // namespace vellora::gl
