/*
 * Works out an interface object's box around its pivot and its placement in the parent, and chains
 * placements upwards to reach the screen. Nothing is cached: each call climbs through the parent
 * rectangles to a canvas, or falls back on the whole screen, so a change to an ancestor shows at
 * once. The position lives in the object's transform, while anchors, pivot and size live here. The
 * stored size is what is added to the anchors' span, so it may be negative on a stretched axis.
 */
#include "engine/ui/rect.h"

#include "engine/core/application.h"
#include "engine/ui/attributes.h"
#include "engine/ui/canvas.h"

namespace vellora::ui {
namespace {

Box ReadAnchors(Binder& bind) {
  Box anchors{Vec2(0.5f), Vec2(0.5f)};
  const std::string* name = bind.Element().Find("anchor");
  if (name && name->starts_with("stretch")) {
    bind.Choice<Box>("anchor", anchors,
                     {{"stretch", {{0, 0}, {1, 1}}},
                      {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
                      {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
                      {"stretch-top", {{0, 1}, {1, 1}}},
                      {"stretch-bottom", {{0, 0}, {1, 0}}},
                      {"stretch-left", {{0, 0}, {0, 1}}},
                      {"stretch-right", {{1, 0}, {1, 1}}}});
  } else if (ReadSpot(bind, "anchor", anchors.min)) {
    anchors.max = anchors.min;
  }
  // Read last, so that either corner can override what the named anchor gave.
  bind.Field("anchorMin", anchors.min);
  bind.Field("anchorMax", anchors.max);
  return anchors;
}

}  // namespace

void Rect::Bind(Binder& bind) {
  Owner().MarkAsInterface();
  const Box anchors = ReadAnchors(bind);
  anchorMin = anchors.min;
  anchorMax = anchors.max;
  // Unless one is given, the pivot follows the anchors: stretch-left gets (0, 0.5).
  pivot = anchors.Centre();
  bind.Field("pivot", pivot);
  bind.Field("floating", floating);
  BindSize(bind);

  if (float angle = 0; bind.Field("angle", angle)) Owner().SetLocalEuler({0, 0, angle});
  if (float zoom = 1; bind.Field("zoom", zoom)) Owner().SetLocalScale(zoom);
}

void Rect::BindSize(Binder& bind) {
  Insets margin;
  ReadInsets(bind, "margin", margin);
  const Vec2 leading(margin.left, margin.bottom);
  const bool sized = bind.Field("size", _size);
  Vec2 position = Position();
  for (const int axis : {0, 1}) {
    const char* length = axis == 0 ? "width" : "height";
    // The field is read before `sized` is tested; the other way round, a width given along with a
    // size would be ignored.
    _unsized[axis] = !bind.Field(length, _size[axis]) && !sized;
    if (anchorMin[axis] == anchorMax[axis]) continue;

    // A style's size is meant for a rectangle that does not stretch.
    if (!IsExplicit(bind, length) && !IsExplicit(bind, "size")) _size[axis] = 0;
    _unsized[axis] = false;
    _size[axis] -= margin.Total()[axis];
    // Margins of 10 left and 30 right with a central pivot give a size of -40 and a shift of 10 -
    // 20 = -10. In a parent 200 wide the pivot lies at 90 and the box runs from 10 to 170.
    position[axis] += leading[axis] - margin.Total()[axis] * pivot[axis];
  }
  SetPosition(position);
}

Vec2 Rect::Position() const { return Owner().LocalPosition(); }

void Rect::SetPosition(Vec2 position) {
  if (position != Position()) Owner().SetLocalPosition({position, Owner().LocalPosition().z});
}

Vec2 Rect::Extent() const { return LocalBox().Size(); }

void Rect::SetExtent(Vec2 extent) {
  // The inverse of Extent: 160 in a parent 200 wide, stretched from 0 to 1, is stored as -40.
  _size = anchorMin == anchorMax ? extent : extent - ParentBox().Size() * (anchorMax - anchorMin);
}

// With coinciding anchors the parent's size would be multiplied by zero, so the climb to find it
// is spared.
Box Rect::LocalBox() const { return LocalBoxIn(anchorMin == anchorMax ? Box{} : ParentBox()); }

Box Rect::LocalBoxIn(Box parent) const {
  const Vec2 extent = parent.Size() * (anchorMax - anchorMin) + _size;
  // An extent of 100 with a pivot of 0.25 runs from -25 to 75.
  return {-extent * pivot, extent * (1.0f - pivot)};
}

Placement Rect::PlacementIn(Box parent) const {
  const Vec3& scale = Owner().LocalScale();
  Placement placement{{scale.x, 0}, {0, scale.y}, AnchorPoint(parent) + Position()};
  // Turns about x and y foreshorten, so that a card can flip over.
  if (const Quat& rotation = Owner().LocalRotation(); rotation != kNoRotation) {
    // Dropping the turned axis's depth narrows it: 60 degrees about y halves the width, and 180
    // mirrors it.
    placement.right = Vec2(rotation * kRight) * scale.x;
    placement.up = Vec2(rotation * kUp) * scale.y;
  }
  return placement;
}

Placement Rect::ToScreen() const { return ParentToScreen() * PlacementIn(ParentBox()); }

// Undoes ToScreen as far as the parent's space, where the pivot lies at anchor point plus
// position.
Vec2 Rect::PositionAt(Vec2 pixels) const { return ParentToScreen().Undo(pixels) - AnchorPoint(ParentBox()); }

void Rect::SetScreenPosition(Vec2 pixels) { SetPosition(PositionAt(pixels)); }

Rect* Rect::Parent() const { return Owner().Parent() ? Owner().Parent()->GetInParent<Rect>() : nullptr; }

Box Rect::ParentBox() const {
  if (const Rect* parent = Parent()) return parent->LocalBox();
  const Canvas* canvas = Owner().GetInParent<Canvas>();
  return canvas ? canvas->Area() : Box{Vec2(0), Screen::Size()};
}

Placement Rect::ParentToScreen() const {
  if (const Rect* parent = Parent()) return parent->ToScreen();
  const Canvas* canvas = Owner().GetInParent<Canvas>();
  return canvas ? canvas->ToScreen() : Placement{};
}

// The pivot also picks the point between the anchors: 0.2 and 0.6 with a pivot of 0.25 give 0.3 of
// the parent.
Vec2 Rect::AnchorPoint(Box parent) const { return parent.At(glm::mix(anchorMin, anchorMax, pivot)); }

}  // namespace vellora::ui
