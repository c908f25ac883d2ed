/*
 * Spawns short-lived sparkles and limits how often they come. Two time stamps act as slots: a
 * sparkle needs one that is old enough and claims it by writing the current time there. Half a
 * second later a timer removes the sparkle by its number.
 */
#include "game/run/pickups/coin_hit_character.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/core/templates.h"

namespace vellora {
namespace {

constexpr float kEffectSeconds = 0.5f;

}  // namespace

void CoinHitCharacter::Bind(Binder& bind) {
  bind.Field("effect", _model);
  bind.Field("interval", timeAddCoin);
}

void CoinHitCharacter::OnCreated() { Instace = this; }

// Both slots start out taken, so no sparkle shows for the first `timeAddCoin` seconds.
void CoinHitCharacter::OnStarted() { _timeAdd.fill(Clock::Now()); }

// A time ahead of the clock, which has been set back, must not hold the effects up.
bool CoinHitCharacter::IsOld(DateTime time) const {
  const double age = (Clock::Now() - time).TotalSeconds();
  return age >= timeAddCoin || age < 0;
}

bool CoinHitCharacter::CanAddCoin() const { return IsOld(_timeAdd[0]) || IsOld(_timeAdd[1]); }

// Call this only after CanAddCoin: with no old slot it would overwrite the second.
void CoinHitCharacter::AddTime() { _timeAdd[IsOld(_timeAdd[0]) ? 0 : 1] = Clock::Now(); }

void CoinHitCharacter::AddHitCoin() {
  if (!CanAddCoin()) return;
  AddTime();
  // A running number stays valid when earlier entries are erased; a position in the list would
  // shift.
  const int index = _currentIndex++;
  _listEffect.push_back({Templates::Spawn(_model, &Owner()), index});
  After(kEffectSeconds, [this, index] { Remove(index); });
}

void CoinHitCharacter::Remove(int index) {
  const auto hit = std::ranges::find(_listEffect, index, &CoinHit::_index);
  if (hit == _listEffect.end()) return;
  hit->_effect->Destroy();
  _listEffect.erase(hit);
}

}  // namespace vellora
