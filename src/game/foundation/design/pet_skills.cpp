/*
 * Resolves a pet's three skill slots: the pet's row gives a kind and a level per slot, and the
 * level serves directly as the row in that kind's sheet.
 */
#include "game/foundation/design/pet_skills.h"

#include "game/foundation/design/game_design.h"

namespace vellora {
namespace {

PetSkill SkillAt(int kind, int level) {
  const design::FileVellora_Pets& sheets = Design()._FileVellora_Pets;
  const auto read = [&](const auto& sheet) {
    return PetSkill{static_cast<PetSkill::Kind>(kind), level, static_cast<float>(sheet[level].value)};
  };
  switch (kind) {
    case PetSkill::Coins:
      return read(sheets._SheetCoin_Booster);
    case PetSkill::Stars:
      return read(sheets._SheetStar_Booster);
    case PetSkill::Lure:
      return read(sheets._SheetLure_Master);
    // Any other kind, such as -1, gives `None` with value 0, and its level is not used.
    default:
      return {};
  }
}

}  // namespace

std::array<PetSkill, 3> SkillsOfPet(int pet) {
  const design::PetRow& row = Design()._FileVellora_Pets._SheetPets[pet];
  return {SkillAt(row.skill_1, row.skill_1_lvl), SkillAt(row.skill_2, row.skill_2_lvl),
          SkillAt(row.skill_3, row.skill_3_lvl)};
}

}  // namespace vellora
