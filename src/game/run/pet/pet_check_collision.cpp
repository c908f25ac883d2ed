#include "game/run/pet/pet_check_collision.h"

#include "game/run/pet/bird_follow.h"
#include "game/run/runner/main_character.h"

namespace vellora {
namespace {

constexpr float kPatience = 2;

}  // namespace

void PetCheckCollision::OnTriggerBegin(Object&) { _coroutine.Stop(); }

// At a seam one slab is left while the next is already underfoot.
void PetCheckCollision::OnTriggerStay(Object&) { _coroutine.Stop(); }

void PetCheckCollision::OnTriggerEnd(Object&) {
  _coroutine.Stop();
  _coroutine =
      After(kPatience, [] { MainCharacter::_this->_birdModel->SetCharState(BirdFollow::StateChar::_BeginJumpLong); });
}

}  // namespace vellora
