/*
 * Reaches the Rect through the object that owns the widget.
 */
#include "engine/ui/widget.h"

namespace vellora::ui {

Rect& Widget::GetRect() const { return Owner().Require<Rect>(); }

}  // namespace vellora::ui
