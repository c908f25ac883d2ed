/*
 * Takes one coin through its states: Config puts it on the road, OnCoinMagnus starts its flight,
 * and Arrive hands it to the pool as eaten. The flight is timed by default and a chase while the
 * runner's magnet is on; both follow the runner as it moves. The pool owns the running flight, so
 * stopping the pool's routines ends it too.
 */
#include "game/run/pickups/coin_obstacle.h"

#include <cmath>

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/foundation/design/game_design_param.h"
#include "game/run/pickups/coin_pool.h"
#include "game/run/road/group_coin_obstacle.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"

namespace vellora {
namespace {

constexpr float kShortFlightSeconds = 0.2f;

Vec3 RunnerPosition() { return MainCharacter::_this->Owner().Position(); }

// Just in front of the runner's waist.
Vec3 CatchPoint() { return RunnerPosition() - kUp * 0.3f + MainCharacter::_this->Owner().Forward() * 0.5f; }

}  // namespace

void CoinObstacle::Bind(Binder& bind) {
  bind.Child("reach", MagnusColide);
  bind.OptionalChild("golden", _goldenGlow);
  bind.Field("speed", SpeedMagnus);
}

void CoinObstacle::Init() {
  _flight.Stop();
  _state = State::Pooled;
  SetActive(false);
}

void CoinObstacle::Config(Vec3 position, float radius, GroupCoinObstacle* group, int segmentIndex, bool isGolden,
                          int index) {
  FromGroupCoin = group;
  _index = index;
  _currentIndexSegment = segmentIndex;
  _state = State::OnRoad;
  CurrentSpeed = SpeedMagnus;
  IsEnableTrickShotGold = isGolden;
  Owner().SetPosition(position);
  MagnusColide->SetRadius(radius);
  if (_goldenGlow) _goldenGlow->SetActive(isGolden);
  SetActive(true);
}

void CoinObstacle::OnCoinMagnus() {
  // Later touches of a flying coin stop here; a second flight would credit it twice.
  if (_state != State::OnRoad) return;
  _state = State::Flying;
  CurrentSpeed = SpeedMagnus;
  MainCharacter::_this->SetCollectCoin();
  _flight = CoinPool::_this->Start(MainCharacter::_this->_isUseCoinMagnet ? MagnetFlight() : ShortFlight());
}

// Only the offset from the catch point shrinks, and that point is read anew each frame. With half
// the time left t is 0.5, so a quarter of the offset remains: the coin starts fast and arrives
// gently.
Routine CoinObstacle::ShortFlight() {
  const Vec3 offset = Owner().Position() - CatchPoint();
  for (float left = kShortFlightSeconds; left > 0; left -= Time::Delta()) {
    const float t = left / kShortFlightSeconds;
    Owner().SetPosition(CatchPoint() + offset * t * t);
    co_await NextFrame();
  }
  Arrive();
}

Routine CoinObstacle::MagnetFlight() {
  const GameDesignParam& tuning = *GameDesignParam::Instance;
  float speed = tuning._speed;
  float distance = glm::distance(Owner().Position(), RunnerPosition());
  while (distance > tuning._targetDistance) {
    Owner().SetPosition(MoveTowards(Owner().Position(), RunnerPosition(), speed * Time::Delta()));
    // The exponent is the frame's length in reference frames, so the speed changes alike at any
    // frame rate: a frame twice as long multiplies it by `_a` squared.
    speed *= std::pow(tuning._a, Time::Delta() * Time::kReferenceFrameRate);
    distance = glm::distance(Owner().Position(), RunnerPosition());
    co_await NextFrame();
  }
  Arrive();
}

void CoinObstacle::Arrive() {
  CharacterSoundPlay::_this->PlaySoundCoinPickup();
  // This puts the coin back in the pool, so it comes last.
  CoinPool::_this->OnEatCoin(*this);
}

}  // namespace vellora
