#include "game/shops/pets/pet_interface.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/preview/hud_character3d_model.h"

namespace vellora {
namespace {

enum SkillKind { kCoinSkill, kStarSkill, kLureSkill, kSkillKinds };

constexpr float kLevels = 10;

const design::FileVellora_Pets& Sheets() { return Design()._FileVellora_Pets; }

// A level is the row of its sheet, exactly as the run reads it.
std::string SkillValue(int kind, int level) {
  if (kind == kCoinSkill) return FormatText("{0}", Sheets()._SheetCoin_Booster[level].value);
  return FormatN0((kind == kStarSkill ? Sheets()._SheetStar_Booster : Sheets()._SheetLure_Master)[level].value) + '%';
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
  const design::PetRow& row = Sheets()._SheetPets[pet];
  const std::array<std::pair<int, int>, 3> skills = {
      {{row.skill_1, row.skill_1_lvl}, {row.skill_2, row.skill_2_lvl}, {row.skill_3, row.skill_3_lvl}}};
  for (size_t i = 0; i < _listSlot.size(); ++i) {
    const auto [kind, level] = skills.at(i);
    const bool shown = SaveGame::Data()._listPet.at(pet)._slot.at(i) && kind >= 0 && kind < kSkillKinds;
    _listSlot[i]->SetActive(shown);
    if (shown) ShowSkill(*_listSlot[i], kind, level);
  }
}

void PetInterface::ShowSkill(Object& slot, int kind, int level) const {
  slot.At("skillName").Require<ui::Text>().SetText(Sheets()._SheetPets_Skill_Description[kind].name);
  slot.At("skillValue").Require<ui::Text>().SetText(SkillValue(kind, level));
  slot.At("skillIcon").Require<ui::Image>().SetSprite(_skillIcons.at(kind));
  slot.At("skillLevel").Require<ui::Image>().SetFill(level / kLevels);
}

}  // namespace vellora
