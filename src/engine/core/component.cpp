/*
 * Connects a component's own calls to Lifecycle, which runs its hooks, and to Scheduler, which
 * runs its routines. Delayed and repeating calls are small coroutines started so as to outlast
 * inactivity.
 */
#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace vellora {
namespace {

// Takes the function by value: it then lives in the coroutine's frame, whereas a reference would
// dangle after the first wait.
Routine CallAfter(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

Routine CallEvery(float firstDelay, float interval, std::function<void()> call) {
  for (float delay = firstDelay;; delay = interval) {
    co_await Seconds(delay);
    // An exception leaving this body would end the repetition, so the call goes through
    // Log::Guarded.
    Log::Guarded("a repeating call", call);
  }
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  // Setting the same value again changes nothing and triggers no refresh.
  if (std::exchange(_enabled, enabled) != enabled) Lifecycle::Refresh(*this);
}

RoutineHandle Component::Start(Routine routine) {
  return IsActive() ? Scheduler::Start(*this, std::move(routine), /*outlastsActivity=*/false) : RoutineHandle();
}

void Component::StopAllRoutines() { Scheduler::StopRoutinesOf(*this); }

RoutineHandle Component::After(float seconds, std::function<void()> call) {
  return Scheduler::Start(*this, CallAfter(seconds, std::move(call)), /*outlastsActivity=*/true);
}

RoutineHandle Component::Every(float firstDelay, float interval, std::function<void()> call) {
  return Scheduler::Start(*this, CallEvery(firstDelay, interval, std::move(call)), /*outlastsActivity=*/true);
}

void Notify(Object& object, const std::function<void(Component&)>& hook) { Lifecycle::Notify(object, hook); }

}  // namespace vellora
