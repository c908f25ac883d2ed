// The texts that say how long a weekly offer lasts.
#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace vellora {

std::string EndsInDays(int days);
// Hours and minutes, or minutes and seconds in the last hour.
std::string EndsToday(TimeSpan remaining);

}  // namespace vellora
