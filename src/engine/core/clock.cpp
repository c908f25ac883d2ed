/*
 * Gives the local time either from the system or from a simulated tick count that moves only
 * through Advance. One atomic holds both the mode and the simulated time, so readers on other
 * threads need no lock.
 */
#include "engine/core/clock.h"

#include <atomic>
#include <ctime>

namespace vellora::Clock {
namespace {

// Cannot clash with a real time, since DateTime keeps its ticks at 0 or above.
constexpr std::int64_t kNotSimulated = -1;

std::atomic<std::int64_t> simulatedTicks = kNotSimulated;

DateTime SystemNow() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // The zone's offset is in seconds; one tick is 100 ns, hence the division.
  return DateTime(1970, 1, 1) +
         TimeSpan{(now.tv_sec + local.tm_gmtoff) * TimeSpan::kTicksPerSecond + now.tv_nsec / 100};
}

}  // namespace

DateTime Now() { return DateTime::FromTicks(IsSimulated() ? simulatedTicks.load() : SystemNow().Ticks(), true); }

DateTime UtcNow() {
  const DateTime now = Now();
  return DateTime::FromTicks((now - now.UtcOffset()).Ticks());
}

void Simulate(DateTime now) { simulatedTicks = now.Ticks(); }
bool IsSimulated() { return simulatedTicks != kNotSimulated; }

void Advance(double realSeconds) {
  if (IsSimulated()) simulatedTicks += TimeSpan::FromSeconds(realSeconds).ticks;
}

void Reset() { simulatedTicks = kNotSimulated; }

}  // namespace vellora::Clock
