/*
 * Turns two written forms of a date into values, with an empty optional for text that does not
 * fit. The all-digit form is reordered for the ISO parser, while the spelled form is only cut into
 * its pieces.
 */
#include "game/foundation/util/date_text.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/markup.h"
#include "engine/core/text.h"

namespace vellora {

std::optional<DateTime> ParseNumericDate(std::string_view text) {
  // The length is tested first, so that the two dash positions exist.
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
  // "05-06-2018" is passed on as "2018-06-05".
  return DateTime::ParseIso(fmt::format("{}-{}-{}", text.substr(6), text.substr(3, 2), text.substr(0, 2)));
}

std::optional<SpelledDate> SpelledDate::Parse(std::string_view text) {
  constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                        "jul", "aug", "sep", "oct", "nov", "dec"};
  const auto pieces = SplitWords(text, "-");
  SpelledDate date;
  if (pieces.size() < 3 || !ParseValue(pieces[0], date.day) || !ParseValue(pieces[2], date.year)) return std::nullopt;

  const auto month = std::ranges::find(kMonths, ToLower(pieces[1]));
  // An unknown word leaves the month empty without failing the parse; "JUN" sits at offset 5 and
  // gives 6.
  if (month != kMonths.end()) date.month = static_cast<int>(month - kMonths.begin()) + 1;
  return date;
}

}  // namespace vellora
