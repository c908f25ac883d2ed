// Calendar dates and lengths of time, in ticks of 100 ns from the start of year 1.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellora {

struct TimeSpan {
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  std::int64_t ticks = 0;

  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromSeconds(double seconds);

  // The parts, each with the sign of the whole.
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
  friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
  friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local date and time between the years 1 and 9999. Arithmetic stops at those ends.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // 0001-01-01T00:00:00.
  constexpr DateTime() = default;
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromTicks(std::int64_t ticks, bool carriesOffset = false);
  // The local time, which carries the offset, at the instant that these ticks give in UTC.
  static DateTime FromUtcTicks(std::int64_t ticks);
  static int DaysInMonth(int year, int month);

  // "2027-01-06", optionally followed by "T10:00:00", a fraction, and "Z" or an offset, which is turned into ours.
  static std::optional<DateTime> ParseIso(std::string_view text);
  // The fraction has no trailing zeros; the zone's offset follows when this carries one.
  std::string ToIso() const;
  // A pattern of yyyy, MM, dd, HH, mm, ss, fff and the unpadded M, d, H; other characters stand for themselves.
  std::string Format(std::string_view pattern) const;

  std::int64_t Ticks() const { return _ticks; }
  // True for what derives from the clock, false for what was built from a calendar date. Comparisons ignore it.
  bool CarriesOffset() const { return _carriesOffset; }
  // How far the local zone is ahead of UTC at this time.
  TimeSpan UtcOffset() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  Weekday DayOfWeek() const { return static_cast<Weekday>((_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::kTicksPerDay}; }
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  friend DateTime operator+(DateTime a, TimeSpan b) { return FromTicks(a._ticks + b.ticks, a._carriesOffset); }
  friend DateTime operator-(DateTime a, TimeSpan b) { return FromTicks(a._ticks - b.ticks, a._carriesOffset); }
  friend TimeSpan operator-(DateTime a, DateTime b) { return {a._ticks - b._ticks}; }
  friend bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
  friend auto operator<=>(DateTime a, DateTime b) { return a._ticks <=> b._ticks; }

 private:
  std::int64_t _ticks = 0;
  bool _carriesOffset = false;
};

}  // namespace vellora
