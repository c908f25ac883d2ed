/*
 * Draws a shape, a picture or both into the widget's box. The picture is a sprite or a render
 * texture, and the texture wins where both are set. Bind reads the shape first, then the source of
 * the picture, then sizes the rectangle from the sprite; Paint draws the shape and lays the
 * picture over it. A partial fill shortens or cuts the shape, but only ever cuts the picture, so
 * the picture is not squashed.
 */
#include "engine/ui/image.h"

#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/ui/attributes.h"
#include "engine/ui/paint/painter.h"

namespace vellora::ui {
namespace {

// Where a picture of `native` proportions lies when it is put into `box`.
Box Frame(Box box, Vec2 native, Aspect aspect) {
  if (aspect == Aspect::Stretch) return box;
  const Vec2 ratio = box.Size() / native;
  // A 100 by 50 picture in a 200 by 200 box has ratios 2 and 4: the smaller fits it as 200 by 100,
  // the larger covers the box with 400 by 200, and both are centred.
  const Vec2 half = native * (aspect == Aspect::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y)) / 2.0f;
  return {box.Centre() - half, box.Centre() + half};
}

void AddNineSlices(Mesh& mesh, Box box, Box uv, Vec2 native, float border) {
  // The stops are fractions for Box::At. A border of 20 in a box 30 wide would be 0.67, so it is
  // held at half, where the two edges meet and the middle column has no width.
  const Vec2 edge = glm::min(Vec2(border) / box.Size(), 0.5f);
  const Vec2 boxStops[] = {Vec2(0), edge, 1.0f - edge, Vec2(1)};
  // The same border as a share of the picture's own size: 20 of 80 is 0.25. Corners therefore keep
  // their size in units while the middle stretches.
  const Vec2 uvStops[] = {Vec2(0), border / native, 1.0f - border / native, Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto slice = [&](Box whole, const Vec2* stops) {
        return Box{whole.At({stops[column].x, stops[row].y}), whole.At({stops[column + 1].x, stops[row + 1].y})};
      };
      mesh.AddBox(slice(box, boxStops), slice(uv, uvStops), kWhite);
    }
  }
}

}  // namespace

void Image::Bind(Binder& bind) {
  // Comes first because the colour-only case below depends on whether the shape is already
  // visible.
  BindShape(bind);
  const bool tinted = bind.Field("colour", _tint);
  bind.Field("slice", _slice);
  bind.Field("grey", _grey);
  bind.Field("fill", _fill);
  bind.Choice("aspect", aspect, {{"fit", Aspect::Fit}, {"stretch", Aspect::Stretch}, {"cover", Aspect::Cover}});
  bind.Choice("fillMode", fillMode,
              {{"right", FillMode::Right},
               {"left", FillMode::Left},
               {"up", FillMode::Up},
               {"down", FillMode::Down},
               {"clockwise", FillMode::Clockwise},
               {"anticlockwise", FillMode::Anticlockwise}});

  std::string name;
  if (bind.Field("texture", name)) {
    _texture = RenderTexture::Named(name);
  } else if (bind.Field("sprite", name)) {
    if (!name.empty() && !HasSprite(name)) bind.Fail("there is no picture \"" + name + '"');
    SetSprite(name);
  } else if (tinted && !shape.Visible()) {
    // With neither texture nor sprite named and no visible shape, the colour is shown as a plain
    // rectangle: white, which _tint then colours when painted. The flag lets a later picture take
    // the rectangle away again.
    _flat = true;
    shape.background = shape.backgroundTo = kWhite;
  }

  if (!_sprite) return;
  Rect& rect = GetRect();
  const Vec2 native = NativeSize();
  const glm::bvec2 unsized = rect.Unsized();
  // With one side given and the other not, the missing side follows the picture's proportions: for
  // a 100 by 50 sprite with a height of 25, the scale is 25 / 50 = 0.5 and the width becomes 50.
  // With both sides missing the scale is 1 and the sprite's own size is used.
  const bool proportional = rect.anchorMin == rect.anchorMax && unsized.x != unsized.y;
  const float scale = proportional ? (rect.Size() / native)[unsized.x ? 1 : 0] : 1;
  rect.SetSize(glm::mix(rect.Size(), native * scale, unsized));
}

void Image::BindShape(Binder& bind) {
  bind.Field("background", shape.background);
  // A background of the element's own replaces the whole of a style's gradient.
  const bool replaced = IsExplicit(bind, "background") && !IsExplicit(bind, "backgroundTo");
  // Without an end colour of its own the gradient runs from the background to itself, which is one
  // flat colour.
  if (!bind.Field("backgroundTo", shape.backgroundTo) || replaced) shape.backgroundTo = shape.background;
  bind.Choice("gradient", shape.sideways, {{"down", false}, {"right", true}});
  bind.Field("radius", shape.radius);
  bind.Field("outline", shape.outline);
  bind.Field("outlineColour", shape.outlineColour);
  bind.Field("shadow", shape.shadow);
  bind.Field("shadowColour", shape.shadowColour);
  bind.Field("shadowOffset", shape.shadowOffset);
  bind.Field("lip", shape.lip);
  bind.Field("lipColour", shape.lipColour);
  bind.Field("gloss", shape.gloss);
}

// A picture under "ui/" wins over another that answers to the same name.
const Sprite* Image::FindSprite(const std::string& name) {
  const Sprite* sprite = Sprite::Find("ui/" + name);
  return sprite ? sprite : Sprite::Find(name);
}

void Image::SetSprite(const std::string& name) {
  const Sprite* sprite = name.empty() ? nullptr : FindSprite(name);
  if (!name.empty() && !sprite) throw std::runtime_error("There is no picture \"" + name + '"');
  SetSprite(sprite);
  // Set last, because the call above has just stored the sprite's own name, which may differ from
  // the one asked for.
  _spriteName = name;
}

void Image::SetSprite(const Sprite* sprite) {
  DropFlatShape();
  _sprite = sprite;
  _spriteName = sprite ? sprite->Name() : "";
  // A texture left here would still win over the new sprite in NativeSize and PaintPicture.
  _texture.reset();
}

// The sprite stays set beneath, so passing null later brings it back.
void Image::SetTexture(std::shared_ptr<RenderTexture> texture) {
  DropFlatShape();
  _texture = std::move(texture);
}

// A colour given alone was then the tint of a picture still to come.
void Image::DropFlatShape() {
  if (std::exchange(_flat, false)) shape.background = shape.backgroundTo = Colour(0);
}

bool Image::SetPictureData(const std::string& bytes) {
  try {
    // _sprite is a bare pointer, so _ownSprite keeps the decoded picture alive. Bytes that cannot
    // be decoded throw before it is assigned, and the picture shown until then stays.
    _ownSprite = std::make_shared<Sprite>("download", Bitmap::Decode(bytes, "download"));
  } catch (const std::exception&) {
    return false;
  }
  SetSprite(_ownSprite.get());
  return true;
}

Vec2 Image::NativeSize() const {
  if (_texture) return {_texture->Width(), _texture->Height()};
  return _sprite ? _sprite->Size() : GetRect().Extent();
}

void Image::SetNativeSize() { GetRect().SetExtent(NativeSize()); }

// A share such as 0 / 0 is not a number, and counts as empty.
void Image::SetFill(float fill) { _fill = std::isnan(fill) ? 0 : Clamp01(fill); }

void Image::Paint(Painter& painter) {
  const Box box = painter.easel.box;
  if (_tint.a <= 0 || _fill <= 0 || box.Empty()) return;
  if (shape.Visible()) PaintShape(painter, box);
  if (_sprite || _texture) PaintPicture(painter, box);
}

bool Image::FillsRadially() const { return fillMode == FillMode::Clockwise || fillMode == FillMode::Anticlockwise; }

// The part kept starts at the side that the fill grows from: at 0.25, Left keeps x from 75 to 100
// of a box 100 wide. Radial modes keep the whole box here and are cut to a sector by the callers.
Box Image::FilledPart(Box box) const {
  switch (fillMode) {
    case FillMode::Right:
      return {box.min, box.At({_fill, 1})};
    case FillMode::Left:
      return {box.At({1 - _fill, 0}), box.max};
    case FillMode::Up:
      return {box.min, box.At({1, _fill})};
    case FillMode::Down:
      return {box.At({0, 1 - _fill}), box.max};
    default:
      return box;
  }
}

// A bar keeps its round end by shrinking; once it is shorter than it is thick, it is cut instead.
void Image::PaintShape(Painter& painter, Box box) const {
  const Box part = FilledPart(box);
  // A bar of 200 by 20 filled to 0.5 is drawn as a shape 100 wide; at 0.05 it would be 10 wide,
  // less than its thickness, so the full shape is drawn and cut at 10.
  const bool stubby = std::min(part.Size().x, part.Size().y) < std::min(box.Size().x, box.Size().y);
  Mesh& mesh = painter.NewMesh();
  AddShape(mesh, shape, stubby ? box : part, painter.Pixel(), _tint.a * painter.easel.tint.a);
  if (_fill < 1 && stubby) mesh.CutTo(part);
  if (_fill < 1 && FillsRadially()) mesh.CutToSector(box.Centre(), _fill, fillMode == FillMode::Clockwise);
  painter.Draw(mesh, _tint, {.grey = _grey});
}

void Image::PaintPicture(Painter& painter, Box box) const {
  const Vec2 native = NativeSize();
  // Drawn inside the outline, so as not to cover it; the corner radius below shrinks by the same
  // amount.
  box = box.Grown(-shape.outline);
  const Box frame = Frame(box, native, _slice > 0 ? Aspect::Stretch : aspect);
  // A covering picture reaches beyond the box. Only the overlap is drawn, but the texture is
  // mapped by the whole frame, so the picture is cropped and keeps its proportions.
  const Box shown = frame.Intersection(box);
  if (shown.Empty()) return;

  const Vec2 ratio = _slice > 0 ? Vec2(1) : frame.Size() / native;
  // The painter is asked for one scale, the geometric mean of the two ratios: stretched 2 across
  // and 8 down, it is 4. A sliced picture asks for 1, as its corners are not enlarged.
  const Patch patch =
      _texture ? Patch{.uv = {Vec2(0), Vec2(1)}} : painter.Picture(*_sprite, std::sqrt(ratio.x * ratio.y));
  Mesh& mesh = painter.NewMesh();
  if (_slice > 0) {
    AddNineSlices(mesh, box, patch.uv, native, _slice);
  } else {
    if (shape.radius > 0) {
      AddRoundedBox(mesh, shown, std::max(shape.radius - shape.outline, 0.0f), kWhite, painter.Pixel());
    } else {
      mesh.AddBox(shown, {}, kWhite);
    }
    mesh.MapTexture(frame, patch.uv);
  }
  if (_fill < 1 && FillsRadially()) mesh.CutToSector(shown.Centre(), _fill, fillMode == FillMode::Clockwise);
  if (_fill < 1 && !FillsRadially()) mesh.CutTo(FilledPart(shown));
  painter.Draw(mesh, _tint, {patch.texture, _texture.get(), _grey});
}

}  // namespace vellora::ui
