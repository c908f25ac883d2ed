// Reads the <size=..>, <color=..>, <b> and <i> tags of a text. Anything else between angle brackets is plain text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vellora::ui {

struct MarkedCharacter {
  char32_t character = 0;
  std::optional<float> size;
  std::optional<Colour> colour;
  bool bold = false;
};

std::vector<MarkedCharacter> ReadRichText(std::string_view text, bool tags);

}  // namespace vellora::ui
