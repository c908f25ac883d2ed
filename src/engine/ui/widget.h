// The base of every component that takes part in the interface: it may place things, draw and answer the pointer.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace vellora::ui {

class Painter;

inline constexpr float kInvisible = 0.01f;  // an alpha at which a thing counts as not there

struct Pointer {
  Vec2 position{0};  // pixels from the bottom left
  Vec2 start{0};     // where it went down
  Vec2 delta{0};     // since the last event
};

// How an object and all inside it are drawn, over and above where they are.
struct Look {
  Placement placement;
  Colour tint{1, 1, 1, 1};
  bool grey = false;
};

class Widget : public Component {
 public:
  Rect& GetRect() const;

  // Called once a frame, after the children have been arranged.
  virtual void Arrange() {}
  virtual void Adjust(Look&) const {}
  // Draws in the space of `Rect::LocalBox`, under the children and over them.
  virtual void Paint(Painter&) {}
  virtual void PaintOver(Painter&) {}
  // What a player can read here.
  virtual std::string ShownText() const { return {}; }
  virtual bool BlocksTaps() const { return false; }

  // A press is told to the widgets of the object that it hit, and to those of all its ancestors.
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerDrag(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
};

}  // namespace vellora::ui
