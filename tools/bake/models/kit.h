// The parametric shapes that everything is modelled from. docs/content.md lists their arguments.
#pragma once

#include <string_view>

#include "arguments.h"
#include "solid.h"

namespace vellora::shapes {

using ShapeMaker = Solid (*)(Arguments&);

// Null when no shape has this name.
ShapeMaker FindShape(std::string_view name);

}  // namespace vellora::shapes
