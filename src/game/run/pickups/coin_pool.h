// Every coin of the game. Each is in exactly one of the two lists.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/run/road/capped_pool.h"

namespace vellora {

class CoinObstacle;
class GroupCoinObstacle;

class CoinPool : public Component {
 public:
  static inline Ref<CoinPool> _this;

  void Bind(Binder& bind) override;
  void OnCreated() override;

  void Init();
  CoinObstacle& SpawnCoin(Vec3 position, float radius, GroupCoinObstacle* group, int segmentIndex, bool isGolden);
  void DespwawnCoin(CoinObstacle* coin);
  // A coin of that tile that is already flying to the runner is left to arrive.
  void DespawnByIndex(int segmentIndex);
  void ResetPool();
  void OnEatCoin(CoinObstacle& coin);

  const std::vector<Ref<CoinObstacle>>& CoinListActive() const { return _coins.active; }
  const std::vector<Ref<CoinObstacle>>& CoinListInActive() const { return _coins.inactive; }

 private:
  void CountGoldenCoin(const CoinObstacle& coin);
  Routine MagnetTrickShot();

  CappedPool<CoinObstacle> _coins;
  std::string _coinModel;
  bool _startCoinmagnet = false;  // MagnetTrickShot is under way
};

}  // namespace vellora
