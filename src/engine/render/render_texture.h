// A picture that a camera draws into, for the interface to show.
#pragma once

#include <memory>
#include <string_view>

namespace vellora {

namespace gl {
class Surface;
}

class RenderTexture {
 public:
  // The one texture of that name, made at the given size when first asked for.
  static std::shared_ptr<RenderTexture> Named(std::string_view name, int width = 256, int height = 256);

  RenderTexture(int width, int height);
  ~RenderTexture();

  int Width() const;
  int Height() const;
  void Resize(int width, int height);

  // These need a display. The picture is premultiplied and, unlike a Texture, has v = 0 at the bottom.
  void Bind(int unit = 0) const;
  gl::Surface& Surface() const;

 private:
  std::unique_ptr<gl::Surface> _surface;
};

}  // namespace vellora
