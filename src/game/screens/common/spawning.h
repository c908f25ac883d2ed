// Creating a screen on first use, and getting rid of one.
#pragma once

#include <string_view>

#include "engine/core/templates.h"

namespace vellora {

// Creates the screen from its template when `screen` is empty, and activates it.
template <class T>
T& Summon(Ref<T>& screen, std::string_view path, Target parent) {
  if (!screen) screen = Templates::Spawn<T>(path, &*parent);
  screen->SetActive(true);
  return *screen;
}

// Destroys the screen, if there is one, and forgets it at once.
template <class T>
void Discard(Ref<T>& screen) {
  if (screen) screen->Owner().Destroy();
  screen = nullptr;
}

}  // namespace vellora
