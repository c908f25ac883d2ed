/*
 * Writes the two-digit parts of a time span, either joined by colons or into three labels, which
 * Bind must have found before Show is called.
 */
#include "game/screens/common/countdown_label.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/widgets.h"

namespace vellora {

std::string ClockText(TimeSpan remaining) {
  // 27 hours left reads "03:00:00".
  return FormatD2(remaining.Hours()) + ':' + FormatD2(remaining.Minutes()) + ':' + FormatD2(remaining.Seconds());
}

void CountdownLabel::Bind(Binder& bind) {
  bind.Child("hours", _strH);
  bind.Child("minutes", _strM);
  bind.Child("seconds", _strS);
}

void CountdownLabel::Show(TimeSpan remaining) {
  _strH->SetText(FormatD2(remaining.Hours()));
  _strM->SetText(FormatD2(remaining.Minutes()));
  _strS->SetText(FormatD2(remaining.Seconds()));
}

}  // namespace vellora
