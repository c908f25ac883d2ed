/*
 * Started routines live in one list of tasks, and each runs until it waits or ends. Start drives a
 * new one at once to its first wait; Resume later drives those that are due at the given moment.
 * Between resumptions the coroutines speak to Drive through their task: `innermost` names the one
 * to go on with and `waiting` says to stop. Ending sets a flag, and Resume frees the ended tasks
 * after its loop.
 */
#include "engine/core/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace vellora {

// A started routine, with the chain of routines that it is awaiting.
struct RoutineTask : Referable {
  Ref<Component> owner;
  Routine outermost;
  Routine::Frame innermost;
  bool outlastsActivity = false;
  bool ended = false;
  bool waiting = false;
  Wait wait;
  double due = 0;
  std::int64_t waitingSince = 0;

  bool IsLive() const { return !ended && owner; }
};

namespace {

// Sums of frame times fall a hair short of the round figures that routines wait for.
constexpr double kTimeTolerance = 1e-6;

std::vector<std::unique_ptr<RoutineTask>> tasks;

bool IsDue(const RoutineTask& task, Scheduler::Moment moment) {
  using enum Wait::Kind;
  if (task.wait.kind == Step) return moment == Scheduler::Moment::Step;
  if (task.wait.kind == EndOfFrame) return moment == Scheduler::Moment::EndOfFrame;
  // A wait begun in this frame is never over in it, not even Frames(0) or a condition that has
  // since come true.
  if (moment != Scheduler::Moment::Frame || task.waitingSince == Time::Frame()) return false;
  switch (task.wait.kind) {
    case Seconds:
      return Time::Now() + kTimeTolerance >= task.due;
    case RealSeconds:
      return Time::RealNow() + kTimeTolerance >= task.due;
    case Condition:
      return task.wait.test(task.wait.context);
    default:
      // A wait of 2 frames begun in frame 10 is due in frame 12.
      return static_cast<double>(Time::Frame() - task.waitingSince) >= task.wait.amount;
  }
}

void EndWithFault(RoutineTask& task) {
  task.ended = true;
  Log::CurrentException("a routine of " + task.owner->Owner().Path());
}

}  // namespace

void Routine::await_suspend(Frame caller) {
  promise_type& promise = _frame.promise();
  promise.caller = caller;
  // The awaited routine joins its caller's task but is not resumed here: Drive sees that nothing
  // waits and resumes it on its next turn.
  promise.task = caller.promise().task;
  promise.task->innermost = _frame;
}

void Routine::Suspend(Frame frame, const Wait& wait) {
  RoutineTask& task = *frame.promise().task;
  task.waiting = true;
  task.wait = wait;
  task.waitingSince = Time::Frame();
  task.due = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.amount;
}

bool RoutineHandle::IsRunning() const { return _task && _task->IsLive(); }

void RoutineHandle::Stop() const {
  if (_task) _task->ended = true;
}

void RoutineHandle::await_suspend(Routine::Frame frame) {
  const auto hasEnded = [](void* self) { return static_cast<RoutineHandle*>(self)->await_ready(); };
  Routine::Suspend(frame, {Wait::Kind::Condition, 0, hasEnded, this});
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, bool outlastsActivity) {
  if (!routine._frame) return {};
  RoutineTask& task = *tasks.emplace_back(std::make_unique<RoutineTask>());
  task.owner = owner;
  task.innermost = routine._frame;
  task.innermost.promise().task = &task;
  task.outermost = std::move(routine);
  task.outlastsActivity = outlastsActivity;
  // Spares StopRoutinesOf the search through all tasks for an owner that has started none of this
  // sort.
  owner._hasRoutines |= !outlastsActivity;
  Drive(task);
  return RoutineHandle(task);
}

void Scheduler::Drive(RoutineTask& task) {
  task.waiting = false;
  while (!task.waiting && !task.ended) {
    // Resuming may put an awaited routine into `innermost`, so the frame that was resumed is kept
    // here to ask whether it is done. When it is, its caller goes on and rethrows any error in
    // await_resume; without a caller the whole task has ended.
    const Routine::Frame frame = task.innermost;
    frame.resume();
    if (!frame.done()) continue;
    task.innermost = frame.promise().caller;
    if (task.innermost) continue;
    task.ended = true;
    try {
      // Rethrows what the outermost routine threw, which its promise had stored.
      task.outermost.await_resume();
    } catch (...) {
      EndWithFault(task);
    }
  }
}

void Scheduler::StopRoutinesOf(Component& owner) {
  if (!std::exchange(owner._hasRoutines, false)) return;
  for (const auto& task : tasks) {
    if (task->owner.Get() == &owner && !task->outlastsActivity) task->ended = true;
  }
}

void Scheduler::Resume(Moment moment) {
  // Routines may start others while this runs. The count leaves those out, since Start has already
  // driven them, and the reference to a task survives growth of the list.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    RoutineTask& task = *tasks[i];
    try {
      if (task.IsLive() && IsDue(task, moment)) Drive(task);
    } catch (...) {
      EndWithFault(task);
    }
  }
  // Only here, where none of them can be running, are ended routines freed.
  const auto ended = std::stable_partition(tasks.begin(), tasks.end(), [](const auto& task) { return task->IsLive(); });
  // Destroying a coroutine destroys its locals, whose destructors may reach this list again. The
  // ended tasks are therefore moved out first and die on return, after the erase.
  const std::vector<std::unique_ptr<RoutineTask>> freed(std::make_move_iterator(ended),
                                                        std::make_move_iterator(tasks.end()));
  tasks.erase(ended, tasks.end());
}

// The list is already empty when the old tasks are destroyed, for the same reason as in Resume.
void Scheduler::Reset() { std::exchange(tasks, {}).clear(); }

}  // namespace vellora
