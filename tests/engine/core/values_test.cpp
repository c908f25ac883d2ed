/*
 * Checks the plain value types and functions of the core against fixed results: dates, number and
 * text formatting, UTF-8, random ranges and easing curves. The tests share no objects, but the ISO
 * test sets the time zone of the whole process.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/easing.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace vellora {
namespace {

TEST(DateTime, CountsTicksFromYearOneAndKnowsTheCalendar) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(2027, 1, 6).DayOfWeek(), Weekday::Wednesday);
  // 23:00 plus two hours crosses midnight into 29 February, which exists because 2028 is a leap
  // year.
  EXPECT_EQ(DateTime(2028, 2, 28, 23).AddHours(2).Format("dd-MM-yyyy H:mm"), "29-02-2028 1:00");
  // Arithmetic stops at the ends of the calendar instead of throwing, even for 1e30 days.
  // Constructing a date that does not exist does throw.
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime(2027, 1, 1).AddDays(1e30).Year(), 9999);
  EXPECT_THROW(DateTime(2027, 2, 29), std::out_of_range);
}

TEST(DateTime, ReadsAndWritesIsoTextInTheLocalZone) {
  // The sign in a POSIX zone is reversed: -5:30 means five and a half hours ahead of UTC.
  setenv("TZ", "IST-5:30", 1);
  tzset();
  // Text without a zone is written back without one; text with a zone is moved to the local one.
  // So 10:00 at -08:00 is 18:00 UTC and 23:30 here. Digits past the seventh are cut, not rounded:
  // .123456789 gives .1234567.
  const std::pair<const char*, const char*> cases[] = {
      {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
      {"2027-01-06T10:00:00.1200000", "2027-01-06T10:00:00.12"},
      {"2027-01-06T10:00:00.123456789+05:30", "2027-01-06T10:00:00.1234567+05:30"},
      {"2027-01-06T23:00:00Z", "2027-01-07T04:30:00+05:30"},
      {"2027-01-06T10:00:00-08:00", "2027-01-06T23:30:00+05:30"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), written);
  for (const char* text : {"", "2027-13-01", "2027-01-06T24:00:00", "2027-01-06T10:00:00.", "2027-01-06x"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
}

TEST(Format, WritesNumbersAsThePlayerReadsThem) {
  // Halves round away from zero, so 2.5 gives 3, and a small negative that rounds to zero loses
  // its sign.
  const std::pair<double, const char*> cases[] = {{0, "0"},         {-0.2, "0"},           {2.5, "3"},
                                                  {999.5, "1,000"}, {-123456, "-123,456"}, {1e9, "1,000,000,000"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(FormatN0(value), text);
    // What is reported elsewhere is the number that the player read.
    EXPECT_EQ(FormatN0(static_cast<double>(WholeN0(value))), text);
  }
  // Placeholders may come in any order, D2 pads 7 to 07, and doubled braces stand for single ones:
  // {{{2}}} is a literal brace around argument 2.
  EXPECT_EQ(FormatText("{1:D2}:{0:n0} {{{2}}} {3}", 12345, 7, "x", 0.1f), "07:12,345 {x} 0.1");
  for (const char* pattern : {"{1}", "{0", "{x}", "{0:Q}"})
    EXPECT_THROW(FormatText(pattern, 1), std::invalid_argument) << pattern;
}

TEST(Text, MalformedUtf8ReadsAsReplacementCharacters) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀")), "aé€😀");
  // An overlong form, a surrogate and a sequence cut short each become one replacement character,
  // not one per byte.
  EXPECT_EQ(DecodeUtf8("\xC0\x80 \xED\xA0\x80 \xE2\x82"), U"\uFFFD \uFFFD \uFFFD");
}

TEST(Random, AnIntegerRangeLeavesOutItsUpperEnd) {
  RandomStream random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(2, 5));
  EXPECT_EQ(seen, (std::set{2, 3, 4}));
  // An empty range returns its lower end.
  EXPECT_EQ(random.Range(3, 3), 3);
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // Relies on the enum values running without gaps from 0 to InOutBounce.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Eased(Ease{ease}, step / 1000.0f), Eased(Ease{ease}, (step + 1) / 1000.0f), 0.05) << ease;
    }
  }
  // 1 - (1 - 0.5)^4 is 0.9375. OutBack is meant to pass 1 before it settles.
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuart, 0.5f), 0.9375f);
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

}  // namespace
}  // namespace vellora
