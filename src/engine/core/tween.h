// Animates a value over time.
//
// A tween belongs to an object and ends with it; it goes on while that is inactive. It reads its starting value when
// its delay has passed, eases OutQuad, and runs in real time on interface objects and in game time on others.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/easing.h"

namespace vellora {

struct TweenState;

enum class LoopKind { Restart, Yoyo };

class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Move(Target target, Vec3 to, float seconds);
  static Tween MoveX(Target target, float to, float seconds);
  static Tween MoveY(Target target, float to, float seconds);
  static Tween MoveZ(Target target, float to, float seconds);
  // On an interface object these move the anchored position.
  static Tween LocalMove(Target target, Vec3 to, float seconds);
  static Tween LocalMove(Target target, Vec2 to, float seconds);
  static Tween LocalMoveX(Target target, float to, float seconds);
  static Tween LocalMoveY(Target target, float to, float seconds);
  static Tween LocalMoveZ(Target target, float to, float seconds);
  // To Euler angles, each the shorter way round.
  static Tween Rotate(Target target, Vec3 to, float seconds);
  static Tween LocalRotate(Target target, Vec3 to, float seconds);
  // By Euler angles about its own axes, whole turns included.
  static Tween Spin(Target target, Vec3 degrees, float seconds);
  static Tween Scale(Target target, Vec3 to, float seconds);
  static Tween Scale(Target target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }

  // For a pointer or handle to any component with the matching pair of accessors.
  static Tween Fade(const auto& part, float to, float seconds) {
    return Property(
        part, to, seconds, [](auto& p) { return p.Alpha(); }, [](auto& p, float v) { p.SetAlpha(v); });
  }
  static Tween Tint(const auto& part, Colour to, float seconds) {
    return Property(
        part, to, seconds, [](auto& p) { return p.Tint(); }, [](auto& p, Colour v) { p.SetTint(v); });
  }
  static Tween Fill(const auto& part, float to, float seconds) {
    return Property(
        part, to, seconds, [](auto& p) { return p.Fill(); }, [](auto& p, float v) { p.SetFill(v); });
  }
  static Tween Resize(const auto& part, Vec2 to, float seconds) {
    return Property(
        part, to, seconds, [](auto& p) { return p.Size(); }, [](auto& p, Vec2 v) { p.SetSize(v); });
  }

  // A plain number, handed to `apply` each frame.
  static Tween Value(Target owner, float from, float to, float seconds, std::function<void(float)> apply);
  // Nothing but a call after `seconds`, on the owner's default clock.
  static Tween Call(Target owner, float seconds, std::function<void()> call);
  // The general form: `get` gives the starting value.
  static Tween Custom(Target owner, std::function<Vec4()> get, std::function<void(const Vec4&)> set, Vec4 to,
                      float seconds);

  // Ends every tween of the object, with or without jumping to the end and calling the completions.
  static void KillAll(Target target, bool complete = false);
  static bool AnyOn(Target target);

  Tween Ease(vellora::Ease ease) const;
  Tween Delay(float seconds) const;
  // `count` passes in all, or kForever.
  Tween Loops(int count, LoopKind kind = LoopKind::Restart) const;
  Tween RealTime() const;
  Tween GameTime() const;
  Tween OnStart(std::function<void()> call) const;
  Tween OnUpdate(std::function<void()> call) const;
  Tween OnComplete(std::function<void()> call) const;

  bool IsPlaying() const;
  void Kill(bool complete = false) const;

  // Awaiting a tween waits for its end. Set callbacks that capture by value in a statement of their own.
  bool await_ready() const { return !IsPlaying(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

  // For the frame loop.
  static void AdvanceAll();
  static void Reset();

 private:
  explicit Tween(Ref<TweenState> state) : _state(state) {}

  Tween With(auto member, auto value) const {
    if (auto* state = _state.Get()) state->*member = std::move(value);
    return *this;
  }

  static Vec4 Widen(float value) { return {value, 0, 0, 0}; }
  static Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
  static Vec4 Widen(Vec3 value) { return {value, 0}; }
  static Vec4 Widen(Vec4 value) { return value; }

  template <class V>
  static Tween Property(const auto& handle, V to, float seconds, auto get, auto set) {
    auto* part = &*Ref<std::remove_reference_t<decltype(*handle)>>(handle);
    const auto write = [part, set](const Vec4& value) {
      if constexpr (std::is_same_v<V, float>) {
        set(*part, value.x);
      } else {
        set(*part, V(value));
      }
    };
    return Custom(
        part, [part, get] { return Widen(V(get(*part))); }, write, Widen(to), seconds);
  }

  Ref<TweenState> _state;
};

}  // namespace vellora
