// The effects of two characters: frost under the ice character's feet, and petals around the blossom one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vellora {

class Particles;

class CharacterFX : public Component {
 public:
  enum class CHARACTER { ICE_MAN, BLOSSOM_QUEEN };

  void Bind(Binder& bind) override;
  void OnStarted() override;
  void OnDisabled() override;
  void OnStep() override;

  // Quietens the effects of a preview model.
  void InitForHUDModel();

 private:
  void ResetDelegate();
};

}  // namespace vellora
