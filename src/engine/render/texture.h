// A picture for drawing with. It reaches the graphics driver only when it is first drawn.
#pragma once

#include <functional>

#include "engine/render/bitmap.h"
#include "engine/render/gl/handle.h"

namespace vellora {

struct Sampling {
  bool repeat = false;
  bool mipmaps = false;
};

// What shaders read from a texture is premultiplied by alpha, and v = 0 is the picture's top row.
class Texture {
 public:
  using Source = std::function<Bitmap()>;

  explicit Texture(Bitmap bitmap, Sampling sampling = {});
  // Once the driver has the pixels they are let go, and `source` gives them again for a later display.
  // Such a texture cannot be written to.
  Texture(Bitmap bitmap, Source source, Sampling sampling = {});

  int Width() const { return _bitmap.width; }
  int Height() const { return _bitmap.height; }

  // Replaces a rectangle whose top left corner is (x, y): for atlases.
  void Write(int x, int y, const Bitmap& patch);

  // Needs a display.
  void Bind(int unit = 0) const;

 private:
  void Upload() const;

  mutable Bitmap _bitmap;
  Source _source;
  Sampling _sampling;
  mutable gl::Handle _handle;
  mutable int _staleTop = 0;
  mutable int _staleBottom = 0;
};

}  // namespace vellora
