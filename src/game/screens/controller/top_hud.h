// Marks the object that holds the three top bars.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class TopHud : public Component {};

}  // namespace vellora
