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
  // The object's own image is the background; the first text under it is the title.
  void OnCreated() override;

 private:
  void Restyle(Colour background, float textAlpha, int fontSZ);
};

}  // namespace vellora
