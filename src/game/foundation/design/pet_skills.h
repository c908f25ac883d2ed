// What a pet's skills are worth. The shop shows and the run pays from this one lookup.
#pragma once

#include <array>

namespace vellora {

struct PetSkill {
  // Also the row of the sheet that describes the skill.
  enum Kind { None = -1, Coins, Stars, Lure };

  Kind kind = None;
  int level = 0;    // the row of the kind's level sheet
  float value = 0;  // added to the coin multiplier, or a chance in percent
};

// By slot.
std::array<PetSkill, 3> SkillsOfPet(int pet);

}  // namespace vellora
