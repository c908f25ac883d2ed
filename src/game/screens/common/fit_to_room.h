// A page of the menu that lives between the tab bar at the top and the menu's buttons at the bottom. Where the
// canvas is shorter than the reference (a window more than twice as wide as high, whose interface is drawn larger),
// the bars keep their size, so the page shrinks about its middle by what its room lost and keeps its margins to them.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class FitToRoom : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnabled() override { Fit(); }
  // Every frame, since the window can be resized.
  void OnAfterFrame() override { Fit(); }

  // The scale for a room of `room` units at the reference height, on a canvas `canvasHeight` units high.
  static float ScaleFor(float room, float canvasHeight);

 private:
  void Fit();

  float _room = 0;  // the height between the bars, at the reference size
};

}  // namespace vellora
