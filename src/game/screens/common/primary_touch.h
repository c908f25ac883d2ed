// The finger or mouse button that the menus follow.
#pragma once

#include <algorithm>

#include "engine/input/input.h"

namespace vellora {

// Null when nothing touches the screen. The steering keys do not count.
inline const Touch* PrimaryTouch() {
  const auto touches = Input::Touches();
  const auto found = std::ranges::find(touches, false, &Touch::fromKey);
  return found == touches.end() ? nullptr : &*found;
}

}  // namespace vellora
