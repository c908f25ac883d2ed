/*
 * Turns a formation of places into coins from the coin pool, then tells the runner how many coins
 * the level segment gained.
 */
#include "game/run/road/group_coin_obstacle.h"

#include "engine/core/binder.h"
#include "game/run/pickups/coin_pool.h"
#include "game/run/runner/main_character.h"

namespace vellora {

void GroupCoinObstacle::Bind(Binder& bind) {
  bind.Field("radius", MagnusRadius);
  bind.Field("golden", IsEnableTrickShotGold);
  bind.Field("coins", coinPosList);
}

void GroupCoinObstacle::Init(int segmentIndex, int levelSegment) {
  std::vector<Vec3> places;
  places.reserve(coinPosList.size());
  // Authored places are local to the owner, so they follow a tile that is turned or mirrored.
  for (const Vec3& local : coinPosList) places.push_back(Owner().ToWorld(local));
  if (places.empty()) {
    for (const Object* marker : Owner().Children()) places.push_back(marker->Position());
  }

  for (const Vec3& place : places) {
    CoinPool::_this->SpawnCoin(place, MagnusRadius, this, segmentIndex, IsEnableTrickShotGold);
  }
  MainCharacter::_this->AddListCoinSegment(levelSegment, static_cast<int>(places.size()));
  // The group is done once its coins are out; the tile switches it on again before each Init.
  SetActive(false);
}

}  // namespace vellora
