// A named picture of the packaged content, PNG or SVG.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace vellora {

class Sprite {
 public:
  // By path without the extension ("ui/icons/coin") or by file name alone ("coin"). Sprites last as long as the
  // program, so the pointers may be kept. Find gives null for an unknown name; Get throws.
  static const Sprite* Find(std::string_view name);
  static const Sprite* Get(std::string_view name);

  // A picture from elsewhere, such as a downloaded avatar.
  Sprite(std::string name, Bitmap bitmap);

  const std::string& Name() const { return _name; }
  Vec2 Size() const;
  bool IsVector() const { return _isVector; }

  // An SVG is drawn `scale` times its own size; any other picture comes as it is.
  Bitmap Rasterise(float scale = 1.0f) const;

  // The picture at its own size, with mipmaps.
  const Texture& AsTexture() const;
  // Lets the driver's copy of a picture read from a file go, for a large one that will not show for a long while: it
  // is read again when next drawn.
  void LetGo() const;
  // How AsTexture's texture is read.
  static constexpr Sampling kSampling{.mipmaps = true};

 private:
  explicit Sprite(std::string path);
  Bitmap Decode(int width = 0, int height = 0) const;
  void Measure() const;
  // The picture at its own size, which it then no longer keeps.
  Bitmap TakePixels() const;

  std::string _name;
  std::string _path;
  bool _isVector = false;
  mutable glm::ivec2 _size{0};
  // A picture read from a file keeps its pixels only between being measured and becoming a texture.
  mutable Bitmap _native;
  mutable std::unique_ptr<Texture> _texture;
};

}  // namespace vellora
