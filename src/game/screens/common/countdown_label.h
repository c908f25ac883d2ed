// Writes a remaining time into labels. Countdowns show the hours part of a span, not its total hours.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

// "03:07:09"
std::string ClockText(TimeSpan remaining);

// A countdown in three labels: the children "hours", "minutes" and "seconds".
class CountdownLabel {
 public:
  void Bind(Binder& bind);
  void Show(TimeSpan remaining);

 private:
  Ref<ui::Text> _strH, _strM, _strS;
};

}  // namespace vellora
