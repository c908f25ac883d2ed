/*
 * Lends coins to the road and credits those that reach the runner. SpawnCoin takes one from the
 * pool and configures it, and a finished flight returns it through OnEatCoin. Golden coins can
 * also earn a trick shot: with the last coin of a tile, or on a timer while the magnet is on.
 */
#include "game/run/pickups/coin_pool.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "game/run/pickups/coin_hit_character.h"
#include "game/run/pickups/coin_obstacle.h"
#include "game/run/runner/main_character.h"

namespace vellora {
namespace {

constexpr float kMagnetTrickDelay = 3;
constexpr float kMagnetTrickRest = 5;

void AwardCoinTrick() { MainCharacter::_this->CompleteTrickShot(MainCharacter::CollectCompleteFormOfCoin); }

}  // namespace

void CoinPool::Bind(Binder& bind) {
  bind.RequiredField("coin", _coinModel);
  _coins.Read(bind);
}

void CoinPool::OnCreated() { _this = this; }

void CoinPool::Init() {
  _startCoinmagnet = false;
  _coins.Prewarm(Owner(), _coinModel);
}

CoinObstacle& CoinPool::SpawnCoin(Vec3 position, float radius, GroupCoinObstacle* group, int segmentIndex,
                                  bool isGolden) {
  CoinObstacle& coin = _coins.Take(Owner(), _coinModel);
  coin.Config(position, radius, group, segmentIndex, isGolden, static_cast<int>(_coins.active.size()));
  return coin;
}

void CoinPool::DespwawnCoin(CoinObstacle* coin) { _coins.PutBack(coin); }

void CoinPool::DespawnByIndex(int segmentIndex) {
  _coins.PutBackIf([&](const CoinObstacle& coin) {
    return coin._currentIndexSegment == segmentIndex && coin._state != CoinObstacle::State::Flying;
  });
}

// Nothing of the last run may be credited to the next.
void CoinPool::ResetPool() {
  StopAllRoutines();
  // Stopping the routines may cut MagnetTrickShot off before it clears this flag, and the magnet
  // could then never start it again.
  _startCoinmagnet = false;
  _coins.PutBackIf([](const CoinObstacle&) { return true; });
}

void CoinPool::OnEatCoin(CoinObstacle& coin) {
  // Counted while the coin is still active and holds its tile's index; DespwawnCoin must come
  // after.
  if (coin.IsEnableTrickShotGold) CountGoldenCoin(coin);
  CoinHitCharacter::Instace->AddHitCoin();
  MainCharacter::_this->OnTriggerCoinObstacle(true);
  MainCharacter::_this->AddCoin(coin.IsEnableTrickShotGold);
  DespwawnCoin(&coin);
}

void CoinPool::CountGoldenCoin(const CoinObstacle& coin) {
  MainCharacter& runner = *MainCharacter::_this;
  ++runner._coinAddMidas;
  if (runner._isUseCoinMagnet) {
    if (!_startCoinmagnet) Start(MagnetTrickShot());
    return;
  }
  // The coin itself is still in the active list, so it is left out. Others of its tile count even
  // in flight: of two flying coins, the first to arrive finds the other and earns nothing, and the
  // second earns the trick.
  const bool wasLastOfTile = std::ranges::none_of(_coins.active, [&](const Ref<CoinObstacle>& other) {
    return other != &coin && other->_currentIndexSegment == coin._currentIndexSegment;
  });
  if (wasLastOfTile) AwardCoinTrick();
}

// The magnet clears every formation, so it earns the trick by the clock instead.
Routine CoinPool::MagnetTrickShot() {
  // Golden coins eaten while this is set start no second timer. The trick comes 3 seconds after
  // the first coin, and a new wait can begin after 8.
  _startCoinmagnet = true;
  co_await Seconds(kMagnetTrickDelay);
  AwardCoinTrick();
  co_await Seconds(kMagnetTrickRest);
  _startCoinmagnet = false;
}

}  // namespace vellora
