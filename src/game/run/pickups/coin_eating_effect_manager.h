// Bursts of particles over the interface as coins reach their counter.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

class Particles;

class CoinEatingEffectManager : public Component {
 public:
  struct ModelDetail {
    Ref<Object> Parent;
    std::vector<Ref<Particles>> listPartical;
    RoutineHandle currentCoroutine;
  };

  static inline Ref<CoinEatingEffectManager> _this;

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnStarted() override;

  void Respawn();
  // Does nothing while every burst is in use.
  void AddPartical();

  int Cached = 30;
  std::vector<ModelDetail> listModel;

 private:
  std::string Model;  // the template of one burst
};

}  // namespace vellora
