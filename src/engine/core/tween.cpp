/*
 * Every tween is made by Custom, which adds a state to one shared list and returns a handle to it.
 * AdvanceAll moves the live ones on: after the delay Begin reads the starting value once, Show
 * sets the value for the current pass, and Complete sets the last one. Kill and Complete just mark
 * a state as ended, and AdvanceAll then drops it. A tween also ends with its owner, which is why
 * the setters may hold plain references to the object.
 */
#include "engine/core/tween.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace vellora {

struct TweenState : Referable {
  Ref<Object> owner;
  std::function<Vec4()> get;
  std::function<void(const Vec4&)> set;
  std::function<void()> onStart, onUpdate, onComplete;
  Vec4 from{0}, to{0};
  double duration = 0, delay = 0, elapsed = 0;
  int passes = 1;
  LoopKind loopKind = LoopKind::Restart;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  bool started = false;
  bool ended = false;

  bool IsLive() const { return !ended && owner; }

  // Reads the starting value when play begins, not when the tween is made, so changes during the
  // delay count. onStart comes first and can still set that value. The flag is set before either,
  // so completing the tween from onStart does not begin it again.
  void Begin() {
    if (std::exchange(started, true)) return;
    if (onStart) onStart();
    if (get) from = get();
  }

  // `t` is the part of the pass that has been played. With Yoyo the odd passes run backwards: in
  // pass 1, t = 0.25 is eased as 0.75.
  void Show(int pass, float t) const {
    const bool backwards = loopKind == LoopKind::Yoyo && pass % 2 == 1;
    const float progress = Eased(ease, backwards ? 1 - t : t);
    // At full progress `to` is used as it is, since the sum might miss it by a rounding error.
    if (set) set(progress == 1 ? to : from + (to - from) * progress);
    if (onUpdate) onUpdate();
  }

  void Complete() {
    // A tween completed during its delay has not begun yet, and needs its starting value for Show.
    Begin();
    // Set before the callbacks, so that one which kills this tween finds it no longer playing and
    // cannot complete it twice.
    ended = true;
    // Shows the end of the last pass. For Yoyo with 2 passes that is pass 1 played backwards,
    // which ends at the start value.
    Show(std::max(passes, 1) - 1, 1);
    if (onComplete) onComplete();
  }

  void Advance(double seconds) {
    constexpr double kTolerance = 1e-6;
    // While time stands still nothing is shown or completed, not even a tween of no duration.
    if (seconds <= 0) return;
    elapsed += seconds;
    const double played = elapsed - delay;
    if (played < -kTolerance) return;
    // With a duration of 2 and 3 passes this is the end after 6 seconds. A duration of 0 must
    // leave here, before the division below.
    if (duration <= 0 || (passes != Tween::kForever && played + kTolerance >= duration * passes)) return Complete();
    Begin();
    // With a duration of 2, 2.5 seconds played are pass 1 at t = 0.25.
    const double pass = std::floor(std::max(played, 0.0) / duration);
    // onStart may have killed the tween within Begin.
    if (!ended) Show(static_cast<int>(pass), static_cast<float>(played / duration - pass));
  }
};

namespace {

std::vector<std::unique_ptr<TweenState>> tweens;

// Moves the axes marked in `axes` and leaves the others to whoever else moves them.
Tween MoveAxes(Object& object, bool world, glm::bvec3 axes, Vec3 to, float seconds) {
  const auto get = [&object, world] { return Vec4(world ? object.Position() : object.LocalPosition(), 0); };
  const auto set = [&object, world, axes, get](const Vec4& value) {
    // The unmarked axes are read anew at each step, so a MoveX and a MoveY can run on one object
    // together.
    const Vec3 position = glm::mix(Vec3(get()), Vec3(value), axes);
    world ? object.SetPosition(position) : object.SetLocalPosition(position);
  };
  return Tween::Custom(object, get, set, Vec4(to, 0), seconds);
}

Tween TurnTo(Object& object, bool world, Vec3 to, float seconds) {
  // Starting from the equivalent angles nearest to the goal makes each go the shorter way.
  const auto get = [&object, world, to] {
    const Vec3 now = world ? object.Euler() : object.LocalEuler();
    // From 350 to 10 degrees the difference is 20, so the turn starts at -10 and goes up to 10.
    return Vec4(to - Vec3(DeltaAngle(now.x, to.x), DeltaAngle(now.y, to.y), DeltaAngle(now.z, to.z)), 0);
  };
  const auto set = [&object, world](const Vec4& value) {
    world ? object.SetEuler(value) : object.SetLocalEuler(value);
  };
  return Tween::Custom(object, get, set, Vec4(to, 0), seconds);
}

constexpr glm::bvec3 kX(true, false, false), kY(false, true, false), kZ(false, false, true);
constexpr glm::bvec3 kXY(true, true, false), kXYZ(true, true, true);

}  // namespace

Tween Tween::Custom(Target owner, std::function<Vec4()> get, std::function<void(const Vec4&)> set, Vec4 to,
                    float seconds) {
  TweenState& state = *tweens.emplace_back(std::make_unique<TweenState>());
  state.owner = *owner;
  state.get = std::move(get);
  state.set = std::move(set);
  state.to = to;
  state.duration = seconds;
  // Interface objects go by real time unless told otherwise, and so keep moving when the game's
  // time scale is 0.
  state.realTime = owner->IsInterface();
  return Tween(state);
}

Tween Tween::Move(Target target, Vec3 to, float seconds) { return MoveAxes(*target, true, kXYZ, to, seconds); }
// The goal is written to all three axes, and the mask picks the one that counts.
Tween Tween::MoveX(Target target, float to, float seconds) { return MoveAxes(*target, true, kX, Vec3(to), seconds); }
Tween Tween::MoveY(Target target, float to, float seconds) { return MoveAxes(*target, true, kY, Vec3(to), seconds); }
Tween Tween::MoveZ(Target target, float to, float seconds) { return MoveAxes(*target, true, kZ, Vec3(to), seconds); }
Tween Tween::LocalMove(Target target, Vec3 to, float seconds) { return MoveAxes(*target, false, kXYZ, to, seconds); }
Tween Tween::LocalMove(Target target, Vec2 to, float seconds) {
  return MoveAxes(*target, false, kXY, {to, 0}, seconds);
}
Tween Tween::LocalMoveX(Target target, float to, float seconds) {
  return MoveAxes(*target, false, kX, Vec3(to), seconds);
}
Tween Tween::LocalMoveY(Target target, float to, float seconds) {
  return MoveAxes(*target, false, kY, Vec3(to), seconds);
}
Tween Tween::LocalMoveZ(Target target, float to, float seconds) {
  return MoveAxes(*target, false, kZ, Vec3(to), seconds);
}
Tween Tween::Rotate(Target target, Vec3 to, float seconds) { return TurnTo(*target, true, to, seconds); }
Tween Tween::LocalRotate(Target target, Vec3 to, float seconds) { return TurnTo(*target, false, to, seconds); }

Tween Tween::Spin(Target target, Vec3 degrees, float seconds) {
  // Shared, because `get` stores the rotation at the start and `set` turns from it. As the angles
  // themselves run from 0 to `degrees`, whole turns work: 720 degrees go round twice, where Rotate
  // would take the shorter way.
  const auto start = std::make_shared<Quat>();
  const auto get = [target, start] {
    *start = target->LocalRotation();
    return Vec4(0);
  };
  const auto set = [target, start](const Vec4& value) { target->SetLocalRotation(*start * FromEuler(value)); };
  return Custom(target, get, set, Widen(degrees), seconds);
}

Tween Tween::Scale(Target target, Vec3 to, float seconds) {
  const auto get = [target] { return Widen(target->LocalScale()); };
  return Custom(
      target, get, [target](const Vec4& value) { target->SetLocalScale(Vec3(value)); }, Widen(to), seconds);
}

Tween Tween::Value(Target owner, float from, float to, float seconds, std::function<void(float)> apply) {
  const auto set = [apply = std::move(apply)](const Vec4& value) { apply(value.x); };
  return Custom(
      owner, [from] { return Widen(from); }, set, Widen(to), seconds);
}

Tween Tween::Call(Target owner, float seconds, std::function<void()> call) {
  // A delayed call is a tween with nothing to read or set; Begin and Show skip the empty
  // functions. It is not made if the owner goes first.
  return Custom(owner, nullptr, nullptr, {}, seconds).OnComplete(std::move(call));
}

void Tween::KillAll(Target target, bool complete) {
  // Completing a tween runs its callbacks, which may start new ones. The count leaves those alone,
  // and indices stay good where iterators would not.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (tweens[i]->owner.Get() == &*target) Tween(*tweens[i]).Kill(complete);
  }
}

bool Tween::AnyOn(Target target) {
  return std::ranges::any_of(tweens,
                             [&](const auto& state) { return state->IsLive() && state->owner.Get() == &*target; });
}

Tween Tween::Ease(vellora::Ease ease) const { return With(&TweenState::ease, ease); }
Tween Tween::Delay(float seconds) const { return With(&TweenState::delay, seconds); }
Tween Tween::Loops(int count, LoopKind kind) const {
  return With(&TweenState::passes, count).With(&TweenState::loopKind, kind);
}
Tween Tween::RealTime() const { return With(&TweenState::realTime, true); }
Tween Tween::GameTime() const { return With(&TweenState::realTime, false); }
Tween Tween::OnStart(std::function<void()> call) const { return With(&TweenState::onStart, std::move(call)); }
Tween Tween::OnUpdate(std::function<void()> call) const { return With(&TweenState::onUpdate, std::move(call)); }
Tween Tween::OnComplete(std::function<void()> call) const { return With(&TweenState::onComplete, std::move(call)); }

bool Tween::IsPlaying() const { return _state && _state->IsLive(); }

void Tween::Kill(bool complete) const {
  if (!IsPlaying()) return;
  if (complete) _state->Complete();
  // Without `complete` the value stays where it is and onComplete is not called.
  _state->ended = true;
}

void Tween::await_suspend(Routine::Frame frame) {
  // The wait keeps the address of this handle, which must stay in place until the wait is over. A
  // temporary in the co_await expression does, as it lives in the suspended coroutine.
  Routine::Suspend(
      frame, {Wait::Kind::Condition, 0, [](void* self) { return static_cast<Tween*>(self)->await_ready(); }, this});
}

void Tween::AdvanceAll() {
  // Tweens started by a callback in this loop get their first step in the next call.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& state = *tweens[i];
    try {
      if (state.IsLive()) state.Advance(state.realTime ? Time::RealDelta() : Time::Delta());
    } catch (...) {
      // A tween that throws is given up, so it does not fail again in each frame, and the others
      // go on.
      state.ended = true;
      Log::CurrentException("a tween of " + state.owner->Path());
    }
  }
  // Ended tweens leave the list only after the loop, so a callback that kills one does not shift
  // the indices here or in KillAll.
  std::erase_if(tweens, [](const auto& state) { return !state->IsLive(); });
}

void Tween::Reset() { tweens.clear(); }

}  // namespace vellora
