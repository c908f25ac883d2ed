// The base of the content panels that the dialog shows between its title and its buttons.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class DialogInterface : public Component {
 public:
  struct BoxConfig {
    BoxConfig() = default;
    BoxConfig(int width, int height, int fontDescrip, int fontButton, Colour colour)
        : _with(width), _height(height), _color(colour), _fontDescrip(fontDescrip), _fontButton(fontButton) {}

    // 700 x 430: notices and prompts.
    static BoxConfig Large(int fontDescrip = 28) { return {700, 430, fontDescrip, 25, kShade}; }
    // 650 x 380: short questions.
    static BoxConfig Small() { return {650, 380, 28, 25, kShade}; }

    static inline const Colour kShade{0.0f, 0.0f, 0.0f, 50.0f / 255.0f};

    int _with = 700;
    int _height = 430;
    Colour _color = kShade;
    int _fontDescrip = 28;
    int _fontButton = 25;
  };

  BoxConfig _boxConfig;    // used when the caller brings no box of its own
  Ref<ui::Text> _strDesc;  // a panel may have none

 protected:
  // Reads boxWidth, boxHeight, fontDescrip and fontButton, and finds the child "desc" if there is one.
  void Bind(Binder& bind) override;
};

}  // namespace vellora
