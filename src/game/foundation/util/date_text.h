// The two ways in which settings from outside write a date.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/date_time.h"

namespace vellora {

/// Exactly "dd-MM-yyyy", as local midnight.
std::optional<DateTime> ParseNumericDate(std::string_view text);

/// The pieces of a date such as "5-Jun-2018".
struct SpelledDate {
  int day = 0;
  std::optional<int> month;  // nothing when the word is no English three-letter month
  int year = 0;

  /// Nothing unless there are three pieces, the first and the last of them integers.
  static std::optional<SpelledDate> Parse(std::string_view text);
};

}  // namespace vellora
