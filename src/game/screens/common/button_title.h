// The title of one tab of a tabbed screen, with an active and an inactive look.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class ButtonTitle : public Component {
 public:
  void Enable(int fontSZ);
  void Disable(int fontSZ);

 protected:
  // Sits on a button, whose face is the background and whose label is the title.
  void Bind(Binder& bind) override;

 private:
  void Restyle(Colour background, float textAlpha, int fontSZ);

  Ref<ui::Image> _backgroud;
  Ref<ui::Text> _txt;
};

}  // namespace vellora
