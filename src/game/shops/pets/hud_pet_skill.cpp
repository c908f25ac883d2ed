/*
 * Writes a name and a description into each row of the skill list when the component starts. A
 * row's place among the children is taken as its skill kind, so the rows must stand in the order
 * of the design sheet.
 */
#include "game/shops/pets/hud_pet_skill.h"

#include "engine/core/binder.h"
#include "engine/ui/text.h"
#include "game/foundation/design/game_design.h"
#include "game/shops/common/shop_actions.h"

namespace vellora {

void PetSkillInterface::Bind(Binder& bind) {
  bind.Child("skillName", _strName);
  bind.Child("description", _strDescrip);
  bind.Action("OnClickButtonLevel", &PetSkillInterface::OnClickButtonLevel);
}

void PetSkillInterface::Describe(int kind) {
  const auto& row = Design()._FileVellora_Pets._SheetPets_Skill_Description[kind];
  _strName->SetText(row.name);
  _strDescrip->SetText(row.desc);
}

// The step is ignored; a click makes a sound and changes nothing.
void PetSkillInterface::OnClickButtonLevel(int /*step*/) { shop::PlayButtonSound(); }

void HudPetSkill::Bind(Binder& bind) { bind.Children("skillList", _skillInfo); }

void HudPetSkill::LoadPetSkill() {
  // The number of rows sets the range, so the sheet needs an entry for each: five rows read kinds
  // 0 to 4.
  for (int kind = 0; kind < std::ssize(_skillInfo); ++kind) _skillInfo[kind]->Describe(kind);
}

}  // namespace vellora
