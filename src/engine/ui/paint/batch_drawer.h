// Sends a painter's batches to the graphics driver.
#pragma once

#include <span>

#include "engine/ui/paint/painter.h"

namespace vellora::ui {

void DrawBatches(std::span<const Painter::Batch> batches, Vec2 screen);
// Has the driver ready its code for drawing with each of these, with one triangle of no area and no colour apiece,
// which the frame's figures leave out.
void ReadyBrushes(std::span<const Brush> brushes, Vec2 screen);

}  // namespace vellora::ui
