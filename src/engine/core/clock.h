// The one local clock. Nothing else reads the system's.
#pragma once

#include "engine/core/date_time.h"

namespace vellora::Clock {

// Safe on any thread.
DateTime Now();
DateTime UtcNow();
inline DateTime Today() { return Now().Date(); }
inline bool TodayIs(Weekday day) { return Now().DayOfWeek() == day; }

// From here on the clock starts at `now` and moves only with the frames.
void Simulate(DateTime now);
bool IsSimulated();

// For the frame loop.
void Advance(double realSeconds);
void Reset();

}  // namespace vellora::Clock
