/*
 * Turns a time left into display text, as whole days or as the two units that matter near the end.
 */
#include "game/rewards/widgets/ends_in.h"

#include "engine/core/format.h"

namespace vellora {

std::string EndsInDays(int days) { return FormatText("Ends in: {0} DAYS", days); }

std::string EndsToday(TimeSpan remaining) {
  if (remaining.Hours() > 0) return FormatText("Ends in: {0:D2}h {1:D2}m", remaining.Hours(), remaining.Minutes());
  return FormatText("Ends in: {0:D2}m {1:D2}s", remaining.Minutes(), remaining.Seconds());
}

}  // namespace vellora
