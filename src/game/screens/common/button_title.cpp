/*
 * Gives a tab's title its two looks, which differ only in the background's tint and the label's
 * opacity; the caller chooses the font size each time.
 */
#include "game/screens/common/button_title.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"

namespace vellora {

void ButtonTitle::Enable(int fontSZ) { Restyle(ColourFromBytes(255, 255, 255, 50), 1.0f, fontSZ); }

void ButtonTitle::Disable(int fontSZ) { Restyle(ColourFromBytes(0, 0, 0, 100), 0.7f, fontSZ); }

void ButtonTitle::Restyle(Colour background, float textAlpha, int fontSZ) {
  _backgroud->SetTint(background);
  _txt->SetTint(WithAlpha(kWhite, textAlpha));
  _txt->SetFontSize(static_cast<float>(fontSZ));
}

void ButtonTitle::Bind(Binder& bind) {
  bind.Sibling(_backgroud);
  bind.Sibling(_txt);
}

}  // namespace vellora
