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
  // Such a texture cannot be written to. A picture that is all grey and opaque, or all white with only its alpha
  // varying, is kept in the driver at one byte a texel, and reads the same.
  Texture(Bitmap bitmap, Source source, Sampling sampling = {});
  // A blank sheet for an atlas. It lets go of its pixels once the driver has them and sends it each later patch
  // alone, so what it holds goes with its display: its owner starts afresh when it IsLost. A sheet of coverage keeps
  // one byte a texel, and takes only patches that are white but for their alpha.
  static Texture Sheet(int width, int height, bool coverage = false);
  // Whether the picture, once premultiplied, is white with only its alpha varying: all that a sheet of coverage takes,
  // and what a picture read from a file keeps as one byte a texel.
  static bool IsCoverage(const Bitmap& bitmap);

  int Width() const { return _bitmap.width; }
  int Height() const { return _bitmap.height; }
  bool IsLost() const { return _wasUploaded && !_handle; }
  // Bytes a texel in the driver, without mipmaps: 4, or 1 for a picture with one channel.
  int TexelBytes() const { return _channels == Channels::Colour ? 4 : 1; }

  // Replaces a rectangle whose top left corner is (x, y): for atlases.
  void Write(int x, int y, const Bitmap& patch);

  // Needs a display.
  void Bind(int unit = 0) const;
  // Deletes the driver's copy of a texture that has a source, which gives its pixels again when it is next bound.
  void LetGo();

 private:
  // What the driver keeps: all four channels, or one that stands for red, green and blue (grey, with alpha 1) or
  // for all four (coverage, premultiplied white).
  enum class Channels { Colour, Grey, Coverage };

  struct Patch {
    int x;
    int y;
    Bitmap pixels;
  };

  void Upload() const;
  void UploadPatches() const;

  mutable Bitmap _bitmap;
  Source _source;
  Sampling _sampling;
  Channels _channels = Channels::Colour;
  bool _isSheet = false;
  mutable bool _wasUploaded = false;
  mutable std::vector<Patch> _patches;
  mutable gl::Handle _handle;
  mutable int _staleTop = 0;
  mutable int _staleBottom = 0;
};

}  // namespace vellora
