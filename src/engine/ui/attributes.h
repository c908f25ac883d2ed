// Readers for the kinds of attribute that several widgets share. Each leaves its value alone when there is none.
#pragma once

#include <string_view>

#include "engine/core/binder.h"
#include "engine/ui/geometry.h"

namespace vellora::ui {

// "all", "horizontal vertical" or "left top right bottom".
bool ReadInsets(MarkupReader& reader, std::string_view name, Insets& insets);
// "centre", "top-left" and so on, as a share of the width and the height.
bool ReadSpot(MarkupReader& reader, std::string_view name, Vec2& spot);
// "width", "height", "both" or "none".
bool ReadAxes(MarkupReader& reader, std::string_view name, glm::bvec2& axes);
// Written on the element itself, not brought in by a style.
bool IsExplicit(const MarkupReader& reader, std::string_view name);

}  // namespace vellora::ui
