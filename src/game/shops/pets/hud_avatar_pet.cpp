/*
 * Builds one cell per listed pet and sorts the cells into an owned and a locked group. A cell's
 * place in _listAvatar is its position, which differs from the pet's number; PetAt and PositionOf
 * convert between them. Cells are only ever appended, so a position stays valid once given out.
 * InitListAvatar has to run before any lookup.
 */
#include "game/shops/pets/hud_avatar_pet.h"

#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/shops/common/avatar_interface.h"
#include "game/shops/pets/hud_pet_shop.h"

namespace vellora {
namespace {

constexpr int kListedType = 0;

bool IsOwned(int pet) { return SaveGame::Data()._listPet.at(pet).IsOwned(); }

}  // namespace

void HudAvatarPet::Bind(Binder& bind) {
  bind.RequiredField("cellTemplate", _avatar);
  bind.Child("owned", _rectAvailable);
  bind.Child("ownedHeader", _headerAvailable);
  bind.Child("locked", _rectNotAvailable);
  bind.Child("lockedHeader", _headerNotAvailable);
}

int HudAvatarPet::PetAt(int position) const { return _listAvatar.at(position)->_index; }

int HudAvatarPet::PositionOf(int pet) const { return AvatarInterface::PositionIn(_listAvatar, pet); }

void HudAvatarPet::InitListAvatar() {
  for (int pet = 0; pet < std::ssize(SaveGame::Data()._listPet); ++pet) {
    const design::PetRow& row = Design()._FileVellora_Pets._SheetPets[pet];
    // A pet of another type gets a cell only once it is owned, and a pet that has one is skipped,
    // so repeated calls add just the new ones. If pets 0 and 2 are listed, they take positions 0
    // and 1; pet 1, acquired later, takes position 2.
    if ((row.type != kListedType && !IsOwned(pet)) || PositionOf(pet) >= 0) continue;
    auto& cell = Templates::Spawn<AvatarInterface>(_avatar, _rectNotAvailable);
    // Count() is read before the cell is appended, so it equals the index the cell is about to
    // get. Appending first would make each click select the next position.
    cell.Init(pet, row.name, [position = Count()] { HudPetShop::Instance->OnClickAvatar(position); });
    cell.SetAvatar(HudPetShop::SetSpriteAvatar(pet));
    _listAvatar.push_back(cell);
  }
  ReloadListAVavatar();
}

void HudAvatarPet::ReloadListAVavatar() {
  for (const Ref<AvatarInterface>& cell : _listAvatar) {
    cell->Owner().SetParent(IsOwned(cell->_index) ? _rectAvailable : _rectNotAvailable, false);
    // Moving each cell to the end in list order keeps both groups in the order of _listAvatar.
    cell->Owner().MoveToLast();
  }
  _rectAvailable->SetActive(_rectAvailable->ChildCount() > 0);
  _headerAvailable->SetActive(_rectAvailable->ChildCount() > 0);
  _headerNotAvailable->SetActive(_rectNotAvailable->ChildCount() > 0);
}

void HudAvatarPet::ChangeAvatarCharacterChoosing(int pet, bool /*first*/) {
  // A pet without a cell gives -1, which matches no position, so no cursor is lit.
  SetCursor(PositionOf(pet));
  for (const Ref<AvatarInterface>& cell : _listAvatar) cell->SetOwned(IsOwned(cell->_index));
}

void HudAvatarPet::SetCursor(int position) {
  for (int i = 0; i < Count(); ++i) _listAvatar[i]->cursor->SetActive(i == position);
}

}  // namespace vellora
