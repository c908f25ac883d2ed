// The rectangle of an interface object: anchors in its parent, a pivot and a size.
// The object's local x and y are the pivot's offset from the anchors; its local scale and z rotation apply.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/geometry.h"

namespace vellora::ui {

class Rect : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  bool floating = false;  // a row, column or grid leaves it where it is

  void Bind(Binder& bind) override;
  void OnCreated() override { Owner().MarkAsInterface(); }

  // The anchored position.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  void SetX(float x) { SetPosition({x, Position().y}); }
  void SetY(float y) { SetPosition({Position().x, y}); }

  // The size beyond what the anchors span, which is the whole size unless they stretch.
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }
  void SetWidth(float width) { _size.x = width; }
  void SetHeight(float height) { _size.y = height; }

  // The size that results, in canvas units.
  Vec2 Extent() const;
  void SetExtent(Vec2 extent);
  // The rectangle around its own pivot.
  Box LocalBox() const;

  // Screen positions are pixels from the bottom left.
  Placement ToScreen() const;
  Vec2 ScreenPosition() const { return ToScreen().origin; }
  void SetScreenPosition(Vec2 pixels);
  Box ScreenBox() const { return ToScreen().Bounds(LocalBox()); }
  // The anchored position at which the pivot would lie on `pixels`: the goal for flying to another widget.
  Vec2 PositionAt(Vec2 pixels) const;

  Rect* Parent() const;
  Box LocalBoxIn(Box parent) const;
  Placement PlacementIn(Box parent) const;

  // The axes that the layout left without a size, which a picture or a text may fill in.
  glm::bvec2 Unsized() const { return _unsized; }

 private:
  void BindSize(Binder& bind);
  Box ParentBox() const;
  Placement ParentToScreen() const;
  Vec2 AnchorPoint(Box parent) const;

  Vec2 _size{100};
  glm::bvec2 _unsized{false};
};

}  // namespace vellora::ui
