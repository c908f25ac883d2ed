// Sends a painter's batches to the graphics driver.
#pragma once

#include <span>

#include "engine/ui/paint/painter.h"

namespace vellora::ui {

void DrawBatches(std::span<const Painter::Batch> batches, Vec2 screen);

}  // namespace vellora::ui
