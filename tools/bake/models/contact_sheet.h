// Lays models out side by side with their names and triangle counts, to be judged together.
#pragma once

#include <string>
#include <vector>

#include "picture.h"

namespace vellora::shapes {

struct SheetOptions {
  int cell = 240;
  int columns = 8;
  Vec2 view{10, 205};
  std::string clip = "idle";  // a model without it is shown at rest
  int frames = 1;             // of the clip, for each model
  std::string only;           // part of the names to show
};

Image ContactSheet(std::vector<Figure> figures, const SheetOptions& options);

}  // namespace vellora::shapes
