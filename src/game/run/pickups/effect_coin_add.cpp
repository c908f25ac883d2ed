/*
 * Swells its object to 1.1 times its size and back after each BeginAnim, which may also interrupt
 * the shrinking and grows on from the current scale.
 */
#include "game/run/pickups/effect_coin_add.h"

#include "engine/core/time.h"

namespace vellora {
namespace {

constexpr float kSwollenScale = 1.1f;
constexpr float kScaleRate = 2;

}  // namespace

void EffectCoinAdd::OnCreated() { _this = this; }

void EffectCoinAdd::OnFrame() {
  if (state == State::Idle) return;
  const Vec3 goal(state == State::Growing ? kSwollenScale : 1);
  Owner().SetLocalScale(MoveTowards(Owner().LocalScale(), goal, kScaleRate * Time::Delta()));
  // The state moves on only at exact equality, so MoveTowards has to land on the goal itself.
  if (Owner().LocalScale() == goal) state = state == State::Growing ? State::Shrinking : State::Idle;
}

void EffectCoinAdd::Respawn() {
  Owner().SetLocalScale(1);
  state = State::Idle;
}

}  // namespace vellora
