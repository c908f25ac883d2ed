// Every coin of the game. Each is in exactly one of the two lists.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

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

  int prewarmNum = 0;
  int maxPoolCapacity = -1;  // of idle coins; 0 or less keeps all
  std::vector<Ref<CoinObstacle>> CoinListActive;
  std::vector<Ref<CoinObstacle>> CoinListInActive;

 private:
  CoinObstacle& Create();
  void CountGoldenCoin(const CoinObstacle& coin);
  Routine MagnetTrickShot();

  std::string _coinModel;
  bool _startCoinmagnet = false;  // MagnetTrickShot is under way
};

}  // namespace vellora
