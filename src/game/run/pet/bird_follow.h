// Carries the player's pet beside the runner: it hovers, drops behind in a jump and catches up.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class PetModel;

class BirdFollow : public Component {
 public:
  enum class StateChar {
    _None,
    _Run,
    _BeginJumpShort,
    _EndJumpShort,
    _BeginJumpLong,
    _EndJumpLong,
    _endGame,
  };

  Ref<PetModel> _bird;
  StateChar _stateChar = StateChar::_None;

  void Respawn();
  bool InitModel(int index);
  void SetCharState(StateChar statec);
  void StarFollow(bool playrun);
  void SetMove();
  bool Flies() const { return _flies; }

  void OnAfterFrame() override;

 private:
  Routine ComeBack(float delay);
  void StopComingBack();
  void StopHovering();

  Vec3 _target{0};
  Vec3 _starJumpPosition{0};
  bool _flies = true;
  RoutineHandle birdComeBack;
  RoutineHandle _nextMove;
};

}  // namespace vellora
