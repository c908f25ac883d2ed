/*
 * Fills a panel's fallback box and its optional description from the layout; the colour is not
 * read, so it keeps its default.
 */
#include "game/screens/dialog/dialog_interface.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"

namespace vellora {

void DialogInterface::Bind(Binder& bind) {
  bind.Field("boxWidth", _boxConfig._with);
  bind.Field("boxHeight", _boxConfig._height);
  bind.Field("fontDescrip", _boxConfig._fontDescrip);
  bind.Field("fontButton", _boxConfig._fontButton);
  bind.OptionalChild("desc", _strDesc);
}

}  // namespace vellora
