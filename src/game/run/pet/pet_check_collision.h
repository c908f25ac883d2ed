// Lets the pet drop behind once the runner has been off the ground for a while.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class PetCheckCollision : public Component {
 public:
  void OnTriggerBegin(Object& ground) override;
  void OnTriggerStay(Object& ground) override;
  void OnTriggerEnd(Object& ground) override;

 private:
  RoutineHandle _coroutine;
};

}  // namespace vellora
