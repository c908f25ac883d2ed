// The pet that goes along on a run, and whose skills pay in it.
#pragma once

#include <optional>

#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"

namespace vellora {

// A save may name a pet that the design no longer has; that counts as none.
inline std::optional<int> SummonedPet() {
  const std::vector<save::Pets>& pets = SaveGame::Data()._listPet;
  const int pet = SaveGame::_this->GetIndexPetChoosing();
  const bool isKnown = pet >= 0 && pet < std::ssize(pets) && pet < Design()._FileVellora_Pets._SheetPets.totalData;
  if (!isKnown || pets[pet]._state != save::Pets::enumPetState::chossing) return std::nullopt;
  return pet;
}

}  // namespace vellora
