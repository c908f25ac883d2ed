// A formation of coins on a tile. It only knows the places; the coins are the coin pool's.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace vellora {

class GroupCoinObstacle : public Component {
 public:
  void Bind(Binder& bind) override;

  void Init(int segmentIndex, int levelSegment);

  float MagnusRadius = 0.75f;
  bool IsEnableTrickShotGold = false;
  std::vector<Vec3> coinPosList;  // when empty, the children mark the places
};

}  // namespace vellora
