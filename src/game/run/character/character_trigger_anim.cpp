/*
 * Calls the runner's SetEndCinematic and then SetPetRun when a clip sends "BeginRun"; other event
 * names are ignored.
 */
#include "game/run/character/character_trigger_anim.h"

#include "game/run/runner/main_character.h"

namespace vellora {

void CharacterTriggerAnim::BeginRun() {
  MainCharacter::_this->SetEndCinematic();
  MainCharacter::_this->SetPetRun();
}

void CharacterTriggerAnim::OnClipEvent(std::string_view name) {
  if (name == "BeginRun") BeginRun();
}

}  // namespace vellora
