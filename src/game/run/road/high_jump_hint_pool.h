// The markers that show where a long jump is due, kept for reuse.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/run/road/capped_pool.h"

namespace vellora {

class HighJumpHintModel : public Component {
 public:
  void Init() { SetActive(false); }
  void Config(Vec3 position, Quat rotation, int indexSegment);

  int _currentIndexSegment = 0;  // the spawn index of its tile
};

class HighJumpHintPool : public Component {
 public:
  static inline Ref<HighJumpHintPool> _this;

  void Bind(Binder& bind) override;
  void OnCreated() override;

  void Init();
  HighJumpHintModel& Spawn(Vec3 position, Quat rotation, int segmentIndex);
  void Despwawn(HighJumpHintModel* hint);
  void ResetPool();
  void DespawnByIndex(int segmentIndex);
  // The z of the oldest hint on the road, or 0 when there is none.
  float GetFirstHint() const;

  const std::vector<Ref<HighJumpHintModel>>& activeJumpHintModels() const { return _hints.active; }
  const std::vector<Ref<HighJumpHintModel>>& inactiveJumpHintModels() const { return _hints.inactive; }

 private:
  CappedPool<HighJumpHintModel> _hints{.prewarmNum = 16, .maxPoolCapacity = 50};
  std::string _highJumpHintModel;
};

}  // namespace vellora
