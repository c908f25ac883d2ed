// Walking the interface's objects with their places on the screen, for drawing, hit testing and inspection alike.
#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace vellora::ui {

// An object's place and what it inherits from those around it.
struct Node {
  Object* object = nullptr;
  Placement placement;  // to pixels
  Box box;              // in its own space
  Box clip;             // in pixels
  Box childClip;
  float alpha = 1;
  bool takesTaps = true;

  // What the root object of `canvas` lies in.
  static Node Around(const Canvas& canvas);
  Node Enter(Object& child) const;

  bool Hidden() const { return !object->IsActiveSelf() || alpha <= kInvisible || clip.Empty(); }
  Box Shown() const { return placement.Bounds(box).Intersection(clip); }
  bool Contains(Vec2 pixels) const;
};

// Every object that is active and not faded out, in drawing order.
std::vector<Node> ShownNodes();
// The topmost of `nodes` that takes a tap there, or null.
Object* TopmostAt(const std::vector<Node>& nodes, Vec2 pixels);

// By index, since a call may add components.
void ForEachWidget(const Object& object, auto&& call) {
  for (size_t i = 0; i < object.Components().size(); ++i) {
    auto* widget = dynamic_cast<Widget*>(object.Components()[i].get());
    if (widget && widget->IsEnabled()) call(*widget);
  }
}

}  // namespace vellora::ui
