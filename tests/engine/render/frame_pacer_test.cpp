/*
 * Feeds the pacer made-up times instead of a real clock, so the tests never sleep. A helper plays
 * a run of frames against one pacer, passing each start it returns into the next call, and the
 * pacing tests check the gaps between those starts. The refresh rate, the background pace and the
 * environment switch are asked for directly.
 */
#include "engine/render/frame_pacer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vellora {
namespace {

using namespace std::chrono_literals;
using Stopwatch = FramePacer::Stopwatch;

// Frames that each take `work` and whose waits wake `overshoot` late; the times at which they begin.
std::vector<Stopwatch::duration> Starts(FramePacer& pacer, std::vector<Stopwatch::duration> work,
                                        Stopwatch::duration overshoot = 300us) {
  const Stopwatch::time_point zero{};
  std::vector<Stopwatch::duration> starts;
  Stopwatch::time_point began = zero + 1s;
  for (const Stopwatch::duration frame : work) {
    starts.push_back(began - zero);
    const Stopwatch::time_point next = pacer.NextFrame(began, began + frame, false);
    // A start equal to the end of the work means there was no wait, so only a real wait wakes
    // late.
    began = next == began + frame ? next : next + overshoot;
  }
  return starts;
}

TEST(FramePacer, QuickFramesKeepToTheRefreshWithoutDrifting) {
  FramePacer pacer(60, true);
  // 121 starts span 120 periods, and 120 / 60 = 2 s. Counting each period from the late wake would
  // add 120 x 0.3 ms = 36 ms.
  const auto starts = Starts(pacer, std::vector<Stopwatch::duration>(121, 2ms));
  // Two seconds later to the overshoot of a single wait, however many waits came between.
  EXPECT_NEAR(std::chrono::duration<double>(starts.back() - starts.front()).count(), 2.0, 0.0004);
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 16ms);
}

TEST(FramePacer, ASwapThatWaitsOrASlowFrameGetsNoWaitOfItsOwn) {
  struct Case {
    const char* what;
    Stopwatch::duration work;
  };
  // 16.5 ms falls just short of the 16.67 ms period, yet the last 0.17 ms must not be waited out.
  for (const Case& frame : {Case{"held by the swap", 16500us}, Case{"slow", 40ms}}) {
    SCOPED_TRACE(frame.what);
    FramePacer pacer(60, true);
    const auto starts = Starts(pacer, std::vector<Stopwatch::duration>(10, frame.work));
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_EQ(starts[i] - starts[i - 1], frame.work);
  }
  // After a slow frame the game goes on at its pace from then, without a burst of frames to catch up.
  FramePacer pacer(60, true);
  const auto starts = Starts(pacer, {2ms, 100ms, 2ms, 2ms});
  EXPECT_EQ(starts[2] - starts[1], 100ms);
  EXPECT_GE(starts[3] - starts[2], 16ms);
}

TEST(FramePacer, AnUnknownOrImpossibleRefreshRateIsSixty) {
  for (const double rate : {0.0, -1.0, 1.0, 100000.0}) {
    EXPECT_EQ(FramePacer(rate, true).Period(), FramePacer(FramePacer::kUnknownRefreshRate, true).Period()) << rate;
  }
  // A period of 1/144 s is 6.94 ms, so a plausible rate is kept and not replaced by sixty.
  EXPECT_LT(FramePacer(144, true).Period(), 7ms);
}

TEST(FramePacer, UnpacedFramesFollowAtOnceAndOutOfSightNeitherRuns) {
  FramePacer unpaced(60, false);
  EXPECT_EQ(Starts(unpaced, {2ms, 2ms, 2ms}), (std::vector<Stopwatch::duration>{1s, 1002ms, 1004ms}));
  for (const bool paced : {false, true}) {
    FramePacer pacer(60, paced);
    const Stopwatch::time_point began{1s};
    // The background pace counts from the frame's beginning, not from the end of its work.
    EXPECT_EQ(pacer.NextFrame(began, began + 2ms, true), began + FramePacer::kShortestBackgroundFrame) << paced;
  }
}

TEST(FramePacer, OnlyVelloraUnpacedTurnsThePacingOff) {
  const std::pair<const char*, bool> cases[] = {{nullptr, true}, {"", true}, {"0", true}, {"1", false}};
  for (const auto& [value, wanted] : cases) {
    value ? setenv("VELLORA_UNPACED", value, 1) : unsetenv("VELLORA_UNPACED");
    EXPECT_EQ(FramePacer::Wanted(), wanted) << (value ? value : "unset");
  }
  // The environment belongs to the whole process, so later tests would inherit the last value.
  unsetenv("VELLORA_UNPACED");
}

}  // namespace
}  // namespace vellora
