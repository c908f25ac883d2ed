// Remembers for a moment that its widget was dragged, so that the end of a drag is not taken for a tap.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class IDragDetect : public Component {
 public:
  void OnDrag() { _isDrag = true; }
  void OnPointerUp();
  void RestDrag() { _isDrag = false; }

  bool _isDrag = false;

 protected:
  void OnStarted() override;
};

}  // namespace vellora
