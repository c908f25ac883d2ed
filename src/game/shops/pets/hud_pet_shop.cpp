/*
 * Runs the pet screen: two cards take turns at showing the selected pet, while the strip, the
 * swipes and the buy button act on the same selection. _currentIndex is a position in the strip,
 * not a pet number, and is converted before any save or design lookup. A selection goes from
 * OnClickAvatar through InitNewPet to the Swap routine, and _isPlayEffect holds back clicks,
 * swipes and purchases until it ends.
 */
#include "game/shops/pets/hud_pet_shop.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/runner/main_character.h"
#include "game/screens/preview/hud_character3d_model.h"
#include "game/shops/common/shop_actions.h"
#include "game/shops/common/sweep.h"
#include "game/shops/pets/hud_avatar_pet.h"
#include "game/shops/pets/pet_interface.h"

namespace vellora {
namespace {

using PetState = SaveGame::Pets::enumPetState;

constexpr int kOpenTitleSize = 24;
constexpr int kClosedTitleSize = 20;

// Returns a reference into the save, so assigning to the result changes the stored state.
PetState& StateOf(int pet) { return SaveGame::Data()._listPet.at(pet)._state; }

const design::PetRow& RowOf(int pet) { return Design()._FileVellora_Pets._SheetPets[pet]; }

}  // namespace

void HudPetShop::Bind(Binder& bind) {
  _tabs.Bind(bind);
  _tabs.Mirror();
  bind.Field("swipes", _swipes);
  bind.Child("strip", _avatarPanel);
  bind.Children("cards", _listPet);
  bind.Child("priceIcon", _iconPrice);
  bind.Child("purchase", _strPurchase);
  bind.Child("price", _strPrice);
  bind.Action("OnClickButtonBuy", &HudPetShop::OnClickButtonBuy);
  bind.Action("OnClickButtonPet", &HudPetShop::OnClickButtonPet);
  bind.Action("OnClickButtonPetSkill", &HudPetShop::OnClickButtonPetSkill);
}

const Sprite* HudPetShop::SetSpriteAvatar(int pet, const std::string& atlas) {
  return ui::Image::FindSprite(atlas + '/' + HudCharacter3dModel::_this->GetPetAvatar(pet));
}

int HudPetShop::GetIndexPetByShop(int position) const { return _avatarPanel->PetAt(position); }

// PositionOf gives -1 for a pet without a cell; the maximum turns that into the first position.
int HudPetShop::GetIndexPetByDes(int pet) const { return std::max(_avatarPanel->PositionOf(pet), 0); }

void HudPetShop::InitIn() {
  // The cells must exist before the chosen pet can be turned into a position.
  _avatarPanel->InitListAvatar();
  _currentIndex = GetIndexPetByDes(SaveGame::_this->GetIndexPetChoosing());
  // The exchange yields the old flag and sets it. The first visit therefore fills the card
  // directly, and later ones sweep the pet in.
  std::exchange(isInited, true) ? InitNewPet(GetIndexPetByShop()) : InitShop();
  ChangePet(GetIndexPetByShop(), true);
  _tabs.HidePanels();
  SwitchTag(Tag::Felix, false);
}

void HudPetShop::InitShop() {
  const int pet = GetIndexPetByShop();
  // -1 in the save stands for no chosen pet, and the pet shown first is recorded in its place.
  if (int& chosen = SaveGame::Data().indexPetChossing; chosen == -1) chosen = pet;
  Card().LoadInfo(pet, 0, true);
  ShowAction(pet);
}

void HudPetShop::SwitchTag(Tag tag, bool playEffect) {
  const Tag old = std::exchange(_tag, tag);
  // The skill list leads back to the pets, and the pets lead nowhere within this screen.
  _prevTag = tag == Tag::Felix ? Tag::NONE : Tag::Felix;
  _tabs.Highlight(static_cast<int>(tag), kOpenTitleSize, kClosedTitleSize);
  if (!playEffect) return _tabs.Show(static_cast<int>(tag));
  // Choosing the tab that is already open plays no slide.
  if (tag != old) _tabs.Slide(*this, static_cast<int>(old), static_cast<int>(tag), {});
}

void HudPetShop::Choose(Tag tag) {
  shop::PlayButtonSound();
  SwitchTag(tag, true);
}

void HudPetShop::OnAfterFrame() {
  if (!_swipes || !isInited || _isPlayEffect || _tag != Tag::Felix || !shop::IsOpen()) return;
  // A step of 0 yields the current position, which OnClickAvatar ignores. At either end of the
  // strip the range check drops the step, so swiping does not wrap around.
  const int position = _currentIndex + sweep::TakeSwipe();
  if (position >= 0 && position < _avatarPanel->Count()) OnClickAvatar(position);
}

void HudPetShop::OnClickAvatar(int position) {
  if (_isPlayEffect || position == _currentIndex) return;
  _currentIndex = position;
  InitNewPet(GetIndexPetByShop());
}

void HudPetShop::InitNewPet(int pet) {
  // InitIn can get here while an earlier swap is still running; two at once would both flip
  // _front.
  _swap.Stop();
  _swap = Start(Swap(pet));
}

Routine HudPetShop::Swap(int pet) {
  _isPlayEffect = true;
  Card()._model->SetActive(false);
  sweep::Out(Card());
  co_await Seconds(sweep::kDelay);

  // Card() means the outgoing card above this line and the incoming one below it. 1 - _front
  // alternates between 0 and 1, so exactly two cards are expected.
  _front = 1 - _front;
  ChangePet(pet, false);
  Card().LoadInfo(pet, 0, true);
  // The model is loaded by now but stays hidden until the sweep in is over.
  Card()._model->SetActive(false);
  ShowAction(pet);
  sweep::In(Card());
  co_await Seconds(sweep::kSeconds);

  _isPlayEffect = false;
  Card()._model->SetActive(true);
}

void HudPetShop::ChangePet(int pet, bool isFirst) { _avatarPanel->ChangeAvatarCharacterChoosing(pet, isFirst); }

void HudPetShop::ReLoadPet(int pet, int slot) {
  // Refreshes the texts, the skills and the button without loading the model again or swapping
  // cards.
  Card().LoadInfo(pet, slot, false);
  ShowAction(pet);
}

void HudPetShop::ShowAction(int pet) {
  const bool forSale = StateOf(pet) == PetState::notBough;
  _iconPrice->SetActive(forSale);
  _strPurchase->SetActive(forSale);
  _strPrice->SetText(forSale ? FormatN0(RowOf(pet).star) : StateOf(pet) == PetState::chossing ? "Unsummon" : "Summon");
}

void HudPetShop::OnClickButtonBuy() {
  if (_isPlayEffect || !shop::IsOpen()) return;
  const int pet = GetIndexPetByShop();
  switch (StateOf(pet)) {
    case PetState::notBough:
      // This only opens the question. The state is unchanged, so the refresh after the switch is
      // skipped.
      return shop::AskToUnlock(Dialog::TypeDialog::Buy_Pet, RowOf(pet).name, RowOf(pet).star);
    case PetState::bough:
      SaveGame::_this->SetPetChoosing(pet);
      break;
    case PetState::chossing:
      // Dismissing a pet puts it back to merely owned.
      StateOf(pet) = PetState::bough;
      break;
  }
  // Both summoning and dismissing end here, after the state has been written, because ShowAction
  // picks the button's text from it.
  MainCharacter::_this->InitPet();
  ShowAction(pet);
}

}  // namespace vellora
