// Remembers for a moment that its widget was dragged, so that the end of a drag is not taken for a tap.
#pragma once

#include "engine/ui/widget.h"

namespace vellora {

class IDragDetect : public ui::Widget {
 public:
  static constexpr float kMemorySeconds = 0.8f;

  void OnPointerDrag(const ui::Pointer&) override { _isDrag = true; }
  void OnPointerUp(const ui::Pointer&) override {
    After(kMemorySeconds, [this] { RestDrag(); });
  }
  void RestDrag() { _isDrag = false; }

  bool _isDrag = false;
};

}  // namespace vellora
