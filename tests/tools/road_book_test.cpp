/*
 * Checks what road scripts bake into and which ones are refused. Bake() puts one line of motion
 * settings before each script, parses both as one text and returns the baked files by path. The
 * first test compares positions that depend on speed and motion; the second expects an error that
 * holds both the line and the reason.
 */
#include "bake/roads/road_book.h"

#include <gmock/gmock.h>

namespace vellora::bake::roads {
namespace {

using ::testing::HasSubstr;

constexpr const char* kMotion =
    "motion AccelerationSpeed=6 AccelerationSpeedOnAirMax=20 JumpForce=700 ForceGravity=600 JumpForceShortJump=300 "
    "ForceGravityShortJump=1500 TimeOnAirBeforeDie=5\n";

std::map<std::string, std::string> Bake(const std::string& text) {
  return RoadBook::Bake(Statement::Parse(kMotion + text, "test.txt"));
}

// Drop gives no speed of its own, so the two segments that list it at 20 and 30 yield one sized
// road each, named by its speed.
TEST(RoadBook, SizesADesignForEachSpeedThatListsIt) {
  const auto files = Bake(R"(road Drop
  land 9
  run 2
  leap 45 x=5
list run
  segment Slow speed=20 take=1 Drop
  segment Fast speed=30 take=1 Drop)");

  // The pad, the run, and 3.674 s of flight from 7 before the edge to 18 into the next pad.
  EXPECT_THAT(files.at("roads/Drop_20.xml"), HasSubstr(R"(name="end" position="5 -45 120.4)"));
  // Ten more units a second over 2 s of run and 3.674 s of flight add 56.7, which takes the end
  // from 120.4 to 177.1.
  EXPECT_THAT(files.at("roads/Drop_30.xml"), HasSubstr(R"(name="end" position="5 -45 177.1)"));
  EXPECT_THAT(files.at("roads/segments/run.xml"), HasSubstr(R"(roads="Drop_30")"));
}

TEST(RoadBook, RefusesWhatCannotBePlayedAndSaysWhere) {
  const std::string road = "road A speed=20\n  land 6\n";  // lines 2 and 3
  const std::pair<std::string, std::string> cases[] = {
      {road + "  run 2\n    rock 1 x=-2,0,2", "test.txt:5: this leaves no way through"},
      {road + "  run 3\n    rock 1 x=-2,-0.5\n    rock 1.3 x=0.5,2", "test.txt:6: at speed 20 there is no time"},
      {road + "  run 3\n    hurdle 1\n    hurdle 1.8", "test.txt:6: at speed 20 there is no time"},
      {road + "  run 2\n  leap 40 x=60", "test.txt:5: at speed 20 there is no time"},
      {road + "  run 2\n  leap 200", "test.txt:5: nobody survives"},
      {road + "  run 2\n    rock 1.8 x=2\n  leap 40", "test.txt:6: a leap needs a clear run-up"},
      {road + "  run 2\n  leap 40\n  run 1", "test.txt:6: a leap must be followed"},
      {road + "  gap 0.8", "test.txt:4: this is too wide"},
      {road + "  run 2 widht=9", "test.txt:4: \"run\" has no option widht="},
      {road + "  run 2\n    star 3", "test.txt:5: this lies outside its step"},
      {road + "list run\n  segment S speed=20 take=2 A", "test.txt:5: a segment takes"},
      {road + "list run\n  segment S speed=20 take=1 B", "test.txt:5: there is no road \"B\""},
      {road + "opening A A A", "test.txt:4: the hint of A lies at"},
      {road + "coins c\n  group X_10 A\n  group X_15 A\n  group X_20 A", "test.txt:6: A must begin and end as X_15"},
  };
  for (const auto& [text, message] : cases) {
    // Printing the script shows which case failed, since all share this one statement.
    EXPECT_THAT([&] { Bake(text); }, ::testing::ThrowsMessage<RoadError>(HasSubstr(message))) << text;
  }
}

}  // namespace
}  // namespace vellora::bake::roads
