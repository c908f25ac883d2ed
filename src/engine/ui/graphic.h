// A widget that draws in one colour of its own, which code may change and fade.
#pragma once

#include "engine/ui/widget.h"

namespace vellora::ui {

class Graphic : public Widget {
 public:
  Colour Tint() const { return _tint; }
  void SetTint(Colour tint) { _tint = tint; }

  float Alpha() const { return _tint.a; }
  void SetAlpha(float alpha) { _tint.a = alpha; }

 protected:
  Colour _tint{1, 1, 1, 1};
};

}  // namespace vellora::ui
