/*
 * Fills a pet's card from the design sheets and the save. LoadInfo writes the texts, loads the
 * model on request and passes on to LoadLevel, which decides slot by slot whether a skill is
 * shown. The skill's kind then selects its name, its icon and the form of its value.
 */
#include "game/shops/pets/pet_interface.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/pet_skills.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/preview/hud_character3d_model.h"

namespace vellora {
namespace {

// A float, so that the division in ShowSkill keeps its fraction: level 3 fills 0.3 of the bar.
constexpr float kLevels = 10;

const design::FileVellora_Pets& Sheets() { return Design()._FileVellora_Pets; }

std::string ValueText(const PetSkill& skill) {
  // Coins are shown as a plain value and other kinds as a percentage, such as 15%.
  return skill.kind == PetSkill::Coins ? FormatText("{0}", skill.value) : FormatN0(skill.value) + '%';
}

}  // namespace

void PetInterface::Bind(Binder& bind) {
  bind.Children("skills", _listSlot);
  bind.RequiredField("skillIcons", _skillIcons);
  bind.Child("petName", _strName);
  bind.Child("description", _strDecrip);
  bind.Child("petModel", _model);
}

void PetInterface::LoadInfo(int pet, int /*slot*/, bool loadModel) {
  _strName->SetText(Sheets()._SheetPets_des[pet].name);
  _strDecrip->SetText(Sheets()._SheetPets_des[pet].desc);
  if (loadModel) HudCharacter3dModel::_this->InitPetModel(pet);
  LoadLevel(pet);
}

void PetInterface::LoadLevel(int pet) {
  const auto skills = SkillsOfPet(pet);
  for (size_t i = 0; i < _listSlot.size(); ++i) {
    // A slot shows only if it is set in the save and the pet has a skill there. The indexing is
    // checked, so a card with more slots than the save's list throws here.
    const bool shown = SaveGame::Data()._listPet.at(pet)._slot.at(i) && skills.at(i).kind != PetSkill::None;
    _listSlot[i]->SetActive(shown);
    if (shown) ShowSkill(*_listSlot[i], skills[i]);
  }
}

void PetInterface::ShowSkill(Object& slot, const PetSkill& skill) const {
  slot.At("skillName").Require<ui::Text>().SetText(Sheets()._SheetPets_Skill_Description[skill.kind].name);
  slot.At("skillValue").Require<ui::Text>().SetText(ValueText(skill));
  // The icon list comes from the bound data and needs an entry at each kind that can be shown.
  slot.At("skillIcon").Require<ui::Image>().SetSprite(_skillIcons.at(skill.kind));
  slot.At("skillLevel").Require<ui::Image>().SetFill(skill.level / kLevels);
}

}  // namespace vellora
