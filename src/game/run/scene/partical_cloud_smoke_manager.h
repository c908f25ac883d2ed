// Keeps wisps of cloud appearing ahead of and below the runner, when the quality allows.
#pragma once

#include "game/run/scene/partical_pool.h"

namespace vellora {

class ParticalCloudSmokeManager : public ParticalPool {
 public:
  static inline Ref<ParticalCloudSmokeManager> _this;

  void Bind(Binder& bind) override;
  void OnCreated() override { _this = this; }
  void OnStarted() override;

  void Respawn() override;
  void OnChangeQualitySetting();

 private:
  bool AddPartical(Object& entry) const;
  Routine Drift(Ref<Particles> particles);

  float Width = 80.0f;
  float Height = 80.0f;
  float Far = 80.0f;
  float DeltaY = 0.0f;
  float OffsetCheat = 0.5f;
  float TimeStartMin = 0.5f;
  float TimeStartMax = 1.0f;
};

}  // namespace vellora
