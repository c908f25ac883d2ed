// Makes the coin counter swell and settle.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class EffectCoinAdd : public Component {
 public:
  enum class State { Idle, Growing, Shrinking };

  static inline Ref<EffectCoinAdd> _this;

  void OnCreated() override;
  void OnStarted() override { Respawn(); }
  void OnFrame() override;

  void BeginAnim() { state = State::Growing; }
  void Respawn();

  State state = State::Idle;
};

}  // namespace vellora
