// What the running treasure hunt offers: a character, a pet, or neither.
#pragma once

namespace vellora {

struct EventPrize {
  int character = -1;
  int pet = -1;  // only when there is no character

  // From the remote event or the weekly line. An id outside its sheet counts as none.
  static EventPrize Current();
};

}  // namespace vellora
