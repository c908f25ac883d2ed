// Owns one object of the graphics driver.
#pragma once

namespace vellora::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program, Sampler };

// Cached assets outlive a display, so a handle reads as empty once the context that made it has gone.
class Handle {
 public:
  Handle() = default;
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept;
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  explicit operator bool() const;
  unsigned Id() const { return _id; }

  // The display calls this as its context goes.
  static void ForgetAll();

 private:
  void Release();

  Kind _kind = Kind::Buffer;
  unsigned _id = 0;
  unsigned _context = 0;
};

}  // namespace vellora::gl
