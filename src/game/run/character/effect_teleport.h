// Swaps the character on the menu's stage behind a rising column of light.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace vellora {

// Forward declarations are enough for Model and Particles, as this header only names them inside
// Ref.
class Model;
class Particles;

class EffectTeleport : public Component {
 public:
  static inline Ref<EffectTeleport> _this;

  // Public, so code outside the class can change what IsEffectDoing reports.
  bool isEffectDoing = false;

  void StartEffect(int character);
  bool IsEffectDoing() const { return isEffectDoing; }
  void UpdateOpacity(float value);

  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  Routine Swap(int character);
  // The fade and the move have separate durations, so one may end before the other.
  void MoveColumn(float fromOpacity, float toOpacity, float fadeTime, float y, float moveTime);

  Ref<Object> Effect;
  Ref<Model> Gragphic;
  float TimeModelAppear = 1;
  float TimeModelDisAppear = 1;
  float TimeMoveIn = 1;
  float TimeMoveOut = 1;
  float DistanceMoveOut = 30;
  float TimeChangeCharacter = 3;
  std::vector<Ref<Particles>> _listPartical;
  RoutineHandle _swap;
};

}  // namespace vellora
