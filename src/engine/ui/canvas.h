// The root of a tree of interface objects. It covers the screen and scales reference units to pixels.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/geometry.h"

namespace vellora::ui {

class Group;
class Image;

class Canvas : public Component {
 public:
  int order = 0;  // a higher canvas lies over a lower one

  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void OnDisabled() override;

  // 0 follows the screen's width, 1 its height. Until it is set, the whole reference canvas is kept in view.
  void SetMatch(float match) { _match = match; }
  float Match() const;

  // How much all that lies under this canvas is blurred: it follows the fade of a picture named "frost", if any.
  float Frost() const;
  // Whether its opaque, screen-filling panel (cover="name") is fully faded in.
  bool HidesWorld() const;

  // Pixels to a unit.
  float Scale() const;
  // The screen, in units around its centre, and the way from there to pixels.
  Box Area() const;
  Placement ToScreen() const;

  // The enabled root canvases, lowest first.
  static std::vector<Ref<Canvas>> All();

 private:
  float _match = -1;
  Ref<Image> _frost;
  Ref<Group> _cover;
};

}  // namespace vellora::ui
