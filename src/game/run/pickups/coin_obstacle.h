// One coin. Once touched, it flies to the runner and is eaten there.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class Collider;
class GroupCoinObstacle;

class CoinObstacle : public Component {
 public:
  enum class State { Pooled = -1, OnRoad, Flying };

  void Bind(Binder& bind) override;

  // Back to its state in the pool; a flight under way ends uncredited.
  void Init();
  void Config(Vec3 position, float radius, GroupCoinObstacle* group, int segmentIndex, bool isGolden, int index);
  void OnCoinMagnus();

  float SpeedMagnus = 30;
  float CurrentSpeed = 0;
  Ref<GroupCoinObstacle> FromGroupCoin;
  int _currentIndexSegment = 0;  // the spawn index of its tile
  bool IsEnableTrickShotGold = false;
  int _index = 0;
  State _state = State::Pooled;

 private:
  Routine ShortFlight();
  Routine MagnetFlight();
  void Arrive();

  Ref<Collider> MagnusColide;
  Ref<Object> _goldenGlow;
  RoutineHandle _flight;
};

}  // namespace vellora
