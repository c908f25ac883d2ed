/*
 * Converts between ticks, calendar fields and text. Ticks are the only stored form of a time: the
 * fields are worked out on request through std::chrono's calendar, and the zone's offset comes
 * from the C library. FromTicks clamps to the supported range, and arithmetic, UTC conversion and
 * parsing with an offset all go through it.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

namespace vellora {
namespace {

namespace chrono = std::chrono;

// From 0001-01-01 to 1970-01-01: 1969 years of 365 days plus 477 leap days.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int kFractionDigits = 7;

chrono::year_month_day CalendarDate(int year, int month, int day) {
  return chrono::year(year) / chrono::month(month) / chrono::day(day);
}

chrono::year_month_day CalendarDate(std::int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

bool IsReal(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The plain ranges come first, because chrono's month and day hold only small unsigned values
  // and a large int would not survive the conversion. ok() then rejects days such as 30 February.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && CalendarDate(year, month, day).ok() &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

// Takes an ISO date apart from left to right.
struct Cursor {
  std::string_view rest;
  bool failed = false;

  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
  bool Skip(char expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(1);
    return true;
  }
  // Reads exactly `digits` digits, after the separator `before` if one is given. Too few digits or
  // a wrong separator only set `failed`, so a caller can read on and check once at the end.
  int Number(int digits, char before = 0) {
    if (before && !Skip(before)) failed = true;
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest[0] - '0');
    failed |= digits > 0;
    return value;
  }
  TimeSpan Fraction() {
    failed |= !AtDigit();
    TimeSpan fraction;
    // For ".25" the digits are worth 1,000,000 and 100,000 ticks, which gives 2,500,000, a quarter
    // of a second. After seven digits the worth is 0, so further ones are consumed but add
    // nothing.
    for (std::int64_t worth = TimeSpan::kTicksPerSecond / 10; AtDigit(); worth /= 10)
      fraction.ticks += worth * Number(1);
    return fraction;
  }
  // Empty when no offset is written, which differs from the zero span of "Z": the first means
  // local time, the second UTC.
  std::optional<TimeSpan> Offset() {
    if (Skip('Z')) return TimeSpan();
    const int sign = Skip('+') ? 1 : Skip('-') ? -1 : 0;
    if (sign == 0) return std::nullopt;
    // Read in a statement of its own, as the operands of + may be evaluated in either order.
    // "+05:30" gives 330 minutes, and the sign applies to hours and minutes together.
    const int hours = Number(2);
    return TimeSpan::FromMinutes(sign * (hours * 60 + Number(2, ':')));
  }
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr auto kLimit = static_cast<double>(DateTime::kMaxTicks);
  // Clamped before rounding, because llround has no defined result for a value that does not fit.
  // The limit also leaves room to add such a span to any DateTime without overflow. NaN counts as
  // no time.
  return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * kTicksPerSecond, -kLimit, kLimit))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!IsReal(year, month, day, hour, minute, second)) {
    throw std::out_of_range(fmt::format("there is no date {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const std::int64_t days = chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
  // Days before 1970 are negative here; the shift makes 0001-01-01 day 0.
  _ticks = (days + kDaysBeforeUnixEpoch) * TimeSpan::kTicksPerDay +
           ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(std::int64_t ticks, bool carriesOffset) {
  DateTime time;
  time._ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  time._carriesOffset = carriesOffset;
  return time;
}

DateTime DateTime::FromUtcTicks(std::int64_t ticks) {
  const DateTime utc = FromTicks(ticks);
  // Counts from 1970, as the C library does, so that it can tell the zone's offset at this very
  // instant.
  const std::time_t seconds = utc._ticks / TimeSpan::kTicksPerSecond - kDaysBeforeUnixEpoch * 86'400;
  std::tm local{};
  localtime_r(&seconds, &local);
  return FromTicks(utc._ticks + local.tm_gmtoff * TimeSpan::kTicksPerSecond, true);
}

int DateTime::DaysInMonth(int year, int month) {
  // Goes through the checking constructor, so an impossible year or month throws.
  const chrono::year_month_day first = CalendarDate(DateTime(year, month, 1)._ticks);
  return static_cast<int>(unsigned((first.year() / first.month() / chrono::last).day()));
}

int DateTime::Year() const { return int(CalendarDate(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(CalendarDate(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(CalendarDate(_ticks).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

TimeSpan DateTime::UtcOffset() const {
  // The C library counts months from 0 and years from 1900. A tm_isdst of -1 lets mktime decide
  // whether summer time applies, and it fills in tm_gmtoff accordingly.
  std::tm local{.tm_sec = Second(),
                .tm_min = Minute(),
                .tm_hour = Hour(),
                .tm_mday = Day(),
                .tm_mon = Month() - 1,
                .tm_year = Year() - 1900,
                .tm_isdst = -1};
  std::mktime(&local);
  return TimeSpan::FromMinutes(static_cast<int>(local.tm_gmtoff / 60));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Cursor cursor{text};
  // Declarators are initialised from left to right, so the cursor passes year, month and day in
  // their written order.
  const int year = cursor.Number(4), month = cursor.Number(2, '-'), day = cursor.Number(2, '-');
  int hour = 0, minute = 0, second = 0;
  TimeSpan fraction;
  std::optional<TimeSpan> offset;
  if (cursor.Skip('T') || cursor.Skip(' ')) {
    hour = cursor.Number(2);
    minute = cursor.Number(2, ':');
    if (cursor.Skip(':')) second = cursor.Number(2);
    if (cursor.Skip('.')) fraction = cursor.Fraction();
    offset = cursor.Offset();
  }
  // Text left over is an error too, so "2027-01-06x" is refused.
  if (cursor.failed || !cursor.rest.empty() || !IsReal(year, month, day, hour, minute, second)) return std::nullopt;

  const DateTime written = DateTime(year, month, day, hour, minute, second) + fraction;
  if (!offset) return written;
  // In a zone two hours ahead, "T10:00:00Z" becomes 12:00: 10:00 plus the difference between our
  // offset and the written one.
  return FromTicks((written + (written.UtcOffset() - *offset))._ticks, true);
}

std::string DateTime::ToIso() const {
  std::string text = Format("yyyy-MM-ddTHH:mm:ss");
  if (const std::int64_t fraction = _ticks % TimeSpan::kTicksPerSecond) {
    // Padded to seven digits before trimming: 2,500,000 ticks become ".2500000", then ".25". The
    // fraction is not zero here, so a digit always remains.
    text += fmt::format(".{:0{}}", fraction, kFractionDigits);
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (_carriesOffset) {
    const TimeSpan offset = UtcOffset();
    // The sign comes from the whole span because the hours of -00:30 are 0 and would lose it. Both
    // parts carry the sign, hence the two abs calls.
    text += fmt::format("{}{:02}:{:02}", offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                        std::abs(offset.Minutes()));
  }
  return text;
}

std::string DateTime::Format(std::string_view pattern) const {
  // The first match wins, so "MM" must stand before "M", and likewise for the day and hour;
  // otherwise "MM" would be read as two single months.
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()},
                                                     {"MM", Month()},
                                                     {"dd", Day()},
                                                     {"HH", Hour()},
                                                     {"mm", Minute()},
                                                     {"ss", Second()},
                                                     {"fff", TimeOfDay().Milliseconds()},
                                                     {"M", Month()},
                                                     {"d", Day()},
                                                     {"H", Hour()}};
  std::string text;
  while (!pattern.empty()) {
    const auto* field =
        std::ranges::find_if(fields, [&](const auto& entry) { return pattern.starts_with(entry.first); });
    const bool literal = field == std::end(fields);
    // The field's own length is the minimum width: in January "MM" gives "01" and "M" gives "1".
    text += literal ? std::string(1, pattern[0]) : fmt::format("{:0{}}", field->second, field->first.size());
    pattern.remove_prefix(literal ? 1 : field->first.size());
  }
  return text;
}

}  // namespace vellora
