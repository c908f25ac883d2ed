// Sequences that wait: C++20 coroutines, resumed by the frame loop.
//
// A routine takes its parameters by value and is never a capturing lambda. It does nothing until it is given to
// Component::Start, or awaited by another routine, which then goes on when it has ended.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace vellora {

struct RoutineTask;

// What a suspended routine waits for. Every wait lasts at least until the next frame, but for EndOfFrame, and for an
// Until whose condition already holds.
struct Wait {
  enum class Kind { Frames, Seconds, RealSeconds, Condition, EndOfFrame, Step };
  Kind kind = Kind::Frames;
  double amount = 0;
  bool (*test)(void* context) = nullptr;
  void* context = nullptr;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineTask* task = nullptr;
    Frame caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return !_frame; }
  void await_suspend(Frame caller);
  void await_resume() const {
    if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
  }

  static void Suspend(Frame frame, const Wait& wait);

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

struct [[nodiscard]] TimedWait {
  Wait wait;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const { Routine::Suspend(frame, wait); }
  void await_resume() const {}
};

inline TimedWait Frames(int count) { return {{Wait::Kind::Frames, static_cast<double>(count)}}; }
inline TimedWait NextFrame() { return Frames(1); }
inline TimedWait Seconds(double seconds) { return {{Wait::Kind::Seconds, seconds}}; }
inline TimedWait RealSeconds(double seconds) { return {{Wait::Kind::RealSeconds, seconds}}; }
inline TimedWait EndOfFrame() { return {{Wait::Kind::EndOfFrame}}; }
// Until just after the next physics step.
inline TimedWait NextStep() { return {{Wait::Kind::Step}}; }

// co_await Until([&] { return _done; }) tests once at once and then once a frame.
template <class Condition>
struct [[nodiscard]] Until {
  // GCC 12 destroys a lambda written inside a co_await expression twice. Capture by reference: locals live on.
  static_assert(std::is_trivially_copyable_v<Condition>, "capture by reference in a co_await expression");

  explicit Until(Condition test) : condition(test) {}

  bool await_ready() { return static_cast<bool>(condition()); }
  void await_suspend(Routine::Frame frame) {
    Routine::Suspend(
        frame, {Wait::Kind::Condition, 0, [](void* self) { return static_cast<Until*>(self)->await_ready(); }, this});
  }
  void await_resume() const {}

  Condition condition;
};

// A started routine or delayed call. Awaiting it waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RoutineTask> task) : _task(task) {}

  bool IsRunning() const;
  // Harmless when it has ended. A routine that stops itself runs on to its next wait.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

 private:
  Ref<RoutineTask> _task;
};

}  // namespace vellora
