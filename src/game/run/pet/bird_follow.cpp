/*
 * Moves the pet in two layers. This component's own object shifts against its parent, to lag in
 * jumps and to come back, while the model inside it wanders around a resting place. Respawn
 * chooses the pet and builds its model, StarFollow sets the wandering going, and SetCharState
 * reports the runner's jumps, which OnAfterFrame turns into lag frame by frame.
 */
#include "game/run/pet/bird_follow.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/animator.h"
#include "game/foundation/save/save_game.h"
#include "game/run/pet/pet_model.h"
#include "game/run/pet/summoned_pet.h"
#include "game/screens/preview/hud_character3d_model.h"

namespace vellora {
namespace {

constexpr int kTutorialPet = 0;
constexpr float kHoverSpeed = 0.2f;
constexpr float kHoverRest = 0.1f;

// How much of the runner's jump the pet does not follow, and how fast it drops behind in a long one.
constexpr float kShortJumpLag = 0.3f;
constexpr float kLongJumpLag = 0.1f;
constexpr float kFallBehindSpeed = 15;

// It comes back from behind, overshoots and settles.
constexpr float kComeBackFrom = -4;
constexpr float kOvershoot = 1;
constexpr float kCatchUpTime = 2;
constexpr float kSettleTime = 1;

float RandomSign() { return Random::Value() < 0.5f ? -1 : 1; }

}  // namespace

void BirdFollow::Respawn() {
  // Routines and tweens end before the model is destroyed, as they still refer to it.
  StopComingBack();
  StopHovering();
  if (_bird) _bird->Owner().Destroy();
  _bird = nullptr;
  _stateChar = StateChar::_None;
  Owner().SetLocalPosition(Vec3(0));

  const std::optional<int> pet = SaveGame::Data().IsTutorialComplete() ? SummonedPet() : kTutorialPet;
  // The optional is tested, not its number, so pet 0 counts as a pet. Without a pet or a model
  // this goes inactive, and SetCharState and StarFollow then return before they need `_bird`.
  SetActive(pet && InitModel(*pet));
}

bool BirdFollow::InitModel(int index) {
  HudCharacter3dModel& catalogue = *HudCharacter3dModel::_this;
  _bird = catalogue.GetPetModel(index, &Owner(), true);
  if (!_bird) return false;

  const PetConfigParams::PetConfig config = catalogue.GetPetConfig(index);
  _flies = config._type == PetConfigParams::PetConfig::TypePet::Fly;
  // The signs put the pet at random to either side, in front or behind; its height is kept.
  _target = config._startPos * Vec3{RandomSign(), 1, RandomSign()};
  _bird->Owner().SetLocalPosition(_target);
  _bird->Owner().SetLocalRotation(kNoRotation);
  _bird->_anim->Play("idle");
  return true;
}

void BirdFollow::SetCharState(StateChar statec) {
  if (!IsActive()) return;
  _stateChar = statec;
  StopComingBack();
  switch (statec) {
    case StateChar::_BeginJumpShort:
    case StateChar::_BeginJumpLong:
      _starJumpPosition = Owner().Parent()->Position();
      break;
    case StateChar::_EndJumpShort:
      Owner().SetLocalPosition(Vec3(0));
      break;
    case StateChar::_EndJumpLong:
      // OnAfterFrame does nothing in this state, so during the delay the pet stays as far behind
      // as it fell.
      birdComeBack = Start(ComeBack(Random::Range(0.25f, 0.5f)));
      break;
    case StateChar::_endGame:
      StopHovering();
      break;
    case StateChar::_None:
    case StateChar::_Run:
      break;
  }
}

// However far the pet fell, it restarts 4 behind, glides to 1 ahead in 2 seconds and settles at 0
// in one more.
Routine BirdFollow::ComeBack(float delay) {
  co_await Seconds(delay);
  Owner().SetLocalPosition(kForward * kComeBackFrom);
  co_await Tween::LocalMove(this, kForward * kOvershoot, kCatchUpTime).Ease(Ease::OutSine);
  co_await Tween::LocalMove(this, Vec3(0), kSettleTime).Ease(Ease::InOutSine);
  _stateChar = StateChar::_Run;
}

void BirdFollow::StopComingBack() {
  birdComeBack.Stop();
  Tween::KillAll(this);
}

void BirdFollow::StarFollow(bool playrun) {
  if (!IsActive()) return;
  if (playrun) _bird->_anim->Play("run");
  SetMove();
}

// Each move books the next. Stopping the old one first keeps a second call from running two chains
// at once. The wander is measured from `_target`, so the pet never drifts off. A move of 0.5 takes
// 0.5 / 0.2 = 2.5 seconds, and the next starts at 2.6.
void BirdFollow::SetMove() {
  StopHovering();
  const Vec3 wander{RandomSign() * Random::Range(0.15f, 0.7f), _flies ? Random::Range(-1.0f, 0.25f) : 0,
                    Random::Range(-1.0f, -0.5f)};
  const float time = glm::distance(_bird->Owner().LocalPosition(), _target + wander) / kHoverSpeed;
  Tween::LocalMove(_bird, _target + wander, time).Ease(Ease::InOutQuad);
  _nextMove = After(time + kHoverRest, [this] { SetMove(); });
}

void BirdFollow::StopHovering() {
  _nextMove.Stop();
  if (_bird) Tween::KillAll(_bird);
}

// The offset is against a parent that climbs. At a climb of 2, a short jump sets it to -0.6, so
// the pet rises 1.4; a long jump sets it to -0.2 and also lets the pet fall back by 15 a second.
void BirdFollow::OnAfterFrame() {
  const float climb = Owner().Parent()->Position().y - _starJumpPosition.y;
  if (_stateChar == StateChar::_BeginJumpShort) Owner().SetLocalPosition({0, -kShortJumpLag * climb, 0});
  if (_stateChar == StateChar::_BeginJumpLong) {
    Owner().SetLocalPosition({0, -kLongJumpLag * climb, Owner().LocalPosition().z - kFallBehindSpeed * Time::Delta()});
  }
}

}  // namespace vellora
