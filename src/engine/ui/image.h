// Draws a shape, a picture by name or what a camera renders, whole or filled in part.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/paint/shape.h"

namespace vellora {
class RenderTexture;
class Sprite;
}  // namespace vellora

namespace vellora::ui {

enum class FillMode { Right, Left, Up, Down, Clockwise, Anticlockwise };
enum class Aspect { Fit, Stretch, Cover };

class Image : public Graphic {
 public:
  Shape shape;  // drawn under the picture
  FillMode fillMode = FillMode::Right;
  Aspect aspect = Aspect::Fit;

  void Bind(Binder& bind) override;
  void Paint(Painter& painter) override;

  // A name such as "icons/coin"; the empty name shows no picture. Throws when there is no such picture.
  void SetSprite(const std::string& name);
  void SetSprite(const Sprite* sprite);
  const Sprite* GetSprite() const { return _sprite; }
  // The name last given; empty when there is no picture.
  const std::string& SpriteName() const { return _spriteName; }
  static const Sprite* FindSprite(const std::string& name);
  static bool HasSprite(const std::string& name) { return FindSprite(name); }
  // Shows the bytes of a picture file, such as a download. False, changing nothing, when they are not one.
  bool SetPictureData(const std::string& bytes);
  // Shown in place of the picture until it is cleared or a sprite is set.
  void SetTexture(std::shared_ptr<RenderTexture> texture);

  Vec2 NativeSize() const;
  void SetNativeSize();

  float Fill() const { return _fill; }
  void SetFill(float fill);

  bool Grey() const { return _grey; }
  void SetGrey(bool grey) { _grey = grey; }

 private:
  void BindShape(Binder& bind);
  void DropFlatShape();
  void PaintShape(Painter& painter, Box box) const;
  void PaintPicture(Painter& painter, Box box) const;
  bool FillsRadially() const;
  Box FilledPart(Box box) const;

  std::string _spriteName;
  const Sprite* _sprite = nullptr;
  std::shared_ptr<const Sprite> _ownSprite;
  std::shared_ptr<RenderTexture> _texture;
  float _slice = 0;
  float _fill = 1;
  bool _grey = false;
  bool _flat = false;  // the shape stands in for a picture
};

}  // namespace vellora::ui
