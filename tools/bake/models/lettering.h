// Sets one line of text as a picture, in the game's typeface.
#pragma once

#include <string>

#include "image.h"

namespace vellora::shapes {

// Centred and as large as fits; `colours` run from the top of the letters to their foot.
Image Letter(const std::string& text, glm::ivec2 size, const std::vector<Colour>& colours, Colour border);

}  // namespace vellora::shapes
