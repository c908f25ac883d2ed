/*
 * Switches a button's response to touch and its two state children in one call, so they cannot
 * disagree once SetEnable has run.
 */
#include "game/screens/menu/button_interface.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"

namespace vellora {

void ButtonInterface::Bind(Binder& bind) {
  bind.Sibling(_button);
  bind.Child("whenEnabled", _enableInfo);
  bind.Child("whenDisabled", _disableInfo);
}

void ButtonInterface::SetEnable(bool active) {
  _button->SetInteractable(active);
  _enableInfo->SetActive(active);
  _disableInfo->SetActive(!active);
}

}  // namespace vellora
