/*
 * Carries out purchases the player has confirmed in the dialog: characters and their shards, pets,
 * worlds, single-use boosts and power-up levels. The methods change the balance and the ownership
 * in SaveGame, report to analytics, and then have the shop widget on show reload itself. What is
 * being bought comes either from the shop screen's current choice or from _obj, the value the
 * dialog was opened with. The methods do not compare price and balance, so that has to be settled
 * before the dialog's Yes leads here.
 */
#include "game/screens/dialog/dialog.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/runner/main_character.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/screens/menu/hud_main_menu.h"
#include "game/screens/world/hud_world.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/shops/boosts/single_use_interface.h"
#include "game/shops/boosts/upgrade_interface.h"
#include "game/shops/characters/hud_zezeza.h"
#include "game/shops/dialogs/dialog_shard_character.h"
#include "game/shops/pets/hud_avatar_pet.h"
#include "game/shops/pets/hud_pet_shop.h"

namespace vellora {
namespace {

using Record = SaveGame::DataSaveDetailNew;
using Item = SingleUseInterface::TypeSingleUse;
using PowerUp = SaveGame::PowerUp::enumPowerUp;

// The boosts sold for stars, each with its count in the save and its number in analytics.
struct BoostForSale {
  Item item;
  // A pointer to a member of the save record, so that one statement in BuySingleUse can raise
  // whichever count belongs to the item.
  int Record::*held;
  int powerKind;
};
constexpr BoostForSale kBoostsForSale[] = {
    {Item::Timeshifft, &Record::_numTimeShift, 2},
    {Item::CoinMagnet, &Record::_numActiveCoin, 0},
    {Item::DoubleScore, &Record::_numDoubleScore, 3},
    {Item::HeadStart, &Record::_numHeadStart, 4},
};
// Indexed by the PowerUp value, so 3 is reported as 4. The number 3 is passed over because the
// table above gives it to DoubleScore.
constexpr std::array kPowerKindOfUpgrade = {0, 1, 2, 4};

// The level is the one being bought, not the one already held. Head start has no case of its own,
// so a new PowerUp would be priced from its sheet until it gets one.
int UpgradePrice(PowerUp type, int level) {
  const auto& shop = Design()._FileVellora_Shop;
  switch (type) {
    case PowerUp::Coin_Magnet:
      return shop._SheetCoin_Magnet[level].coin_price;
    case PowerUp::Star_Magnet:
      return shop._SheetStar_Magnet[level].coin_price;
    case PowerUp::Timeshift:
      return shop._SheetTimeshift[level].coin_price;
    default:
      return shop._SheetHead_Start[level].coin_price;
  }
}

// The common end of a purchase. It belongs after the change to the balance, so that the counter is
// redrawn with what is left.
void CountPurchase() {
  ++SaveGame::Data().ActionPlay;
  SaveGame::_this->StoreSoon();
  MainTopHud::Instance->UpdateCoin();
}

// Also leaves the character in _charTelePort, which is why UnlockAndPlayCharacter calls this
// before it starts WaiteEffectTelePort.
void UnlockAndChoose(int character, int skin) {
  SaveGame::_this->SetUnlockCharacter(character, skin, true);
  SaveGame::_this->SetCharacterChoosing(character, skin);
  HudController::Instance->_charTelePort = character;
}

template <class Entry>
Entry* EntryIn(const std::any& data) {
  // Given a pointer, any_cast returns null instead of throwing when the value is empty or of
  // another type, and the callers then back out. The type must match exactly: a Ref to a derived
  // class is not found.
  const auto* entry = std::any_cast<Ref<Entry>>(&data);
  return entry ? entry->Get() : nullptr;
}

}  // namespace

void Dialog::BuyCharacter() {
  HudZezeza& tab = *HudZezeza::Instance;
  const int character = tab.GetIndexCharByShop();
  if (tab._skinChoose > 0) {
    SaveGame::Data()._star -= tab._price;
    Firebase_Analytics::Analytics_spend_star_character_skin(character, tab._skinChoose);
  }
  CountPurchase();
  PlayCharacterFromCollection(character, tab._skinChoose);
}

// Unlocks and chooses first, so that the reload of the collection meets the new state.
void Dialog::PlayCharacterFromCollection(int character, int skin) {
  UnlockAndChoose(character, skin);
  HudZezeza::Instance->ReLoadCharacter(character, skin);
  HudMainMenu::Instance->OnButtonClick(HudMainMenu::TypeButton::BT_Zezezas);
}

void Dialog::BuyShardCharacter(int numberOfShard, DialogShardCharacter::TypePurchase typePurchase) {
  auto& save = SaveGame::Data();
  const int character = HudZezeza::Instance->GetIndexCharByShop();
  if (HudZezeza::Instance->_skinChoose == 0) {
    const auto& row = Design()._FileVellora_Character._SheetCharacter_shard[character];
    // A reference into the save, so that assigning to owned below changes the stored count.
    int& owned = save.listCharacterShop.at(character).currentShard;
    const int total = owned + numberOfShard;
    // With 10 shards needed and 7 owned, buying 3 gives a total of 10. That meets this test, so
    // the 3 are paid for, and also the next one, so the character is unlocked in the same call.
    if (total <= row.shard) {
      // Three shards at 200 coins each take 600 from currentCoin; otherwise the star price is
      // taken from _star. Both balances must have the same type, or the choice below would not be
      // something that can be assigned to.
      const bool inCoins = typePurchase == DialogShardCharacter::TypePurchase::COIN;
      (inCoins ? save.currentCoin : save._star) -= numberOfShard * (inCoins ? row.coin_per_shard : row.star_per_shard);
      owned = total;
      Firebase_Analytics::Analytics_spend_coin_multi_shard_character(character, numberOfShard);
    }
    if (total >= row.shard) {
      CloseDialog();
      PlayCharacterFromCollection(character, 0);
    }
  }
  CountPurchase();
  _dialogShardCharacter->UpdateProcess(character);
}

void Dialog::UnlockAndPlayCharacter(int index, int skin) {
  HudController& hud = *HudController::Instance;
  CloseDialog();
  UnlockAndChoose(index, skin);
  CameraControl::_this->DisableBlurCamera();
  hud.DestroyDailyInfo();
  // Started on the HudController and not on the dialog, which has just been closed.
  hud.Start(hud.WaiteEffectTelePort());
}

void Dialog::UnlockPet() {
  HudPetShop& shop = *HudPetShop::Instance;
  const int pet = shop.GetIndexPetByShop();
  SaveGame::Data()._star -= Design()._FileVellora_Pets._SheetPets[pet].star;
  Firebase_Analytics::Analytics_spend_star_pet(pet);
  CountPurchase();
  // The choice is made before InitPet, which takes no argument and so relies on the pet having
  // been chosen already.
  SaveGame::_this->SetPetChoosing(pet);
  shop.ReLoadPet(pet, 0);
  MainCharacter::_this->InitPet();
  shop.InitIn();
  shop.Owner().GetInChildren<HudAvatarPet>()->ReloadListAVavatar();
}

void Dialog::UnlockPetSkill() {
  HudPetShop& shop = *HudPetShop::Instance;
  const int pet = shop.GetIndexPetByShop();
  // Both at() calls throw if the pet or the slot lies outside the save's lists.
  SaveGame::Data()._listPet.at(pet)._slot.at(shop._slotChoose) = true;
  CountPurchase();
  shop.ReLoadPet(pet, shop._slotChoose);
}

void Dialog::UnlockWorld() {
  // This form of any_cast throws when _obj holds something other than an int, so an Unlock_World
  // dialog must be opened with the plain world index.
  const int world = std::any_cast<int>(_obj);
  SaveGame::Data()._star -= Design()._FileVellora_World._SheetWorld[world].star;
  SaveGame::Data()._listWorld.at(world)._unlock = true;
  Firebase_Analytics::Analytics_spend_star_world(SaveGame::GetWorldPlay(world));
  // The purchase also goes through when no world screen exists; there is then nothing to reload.
  if (HudWorld::Instance) HudWorld::Instance->LoadWorldInfo(world);
  CountPurchase();
}

void Dialog::SingleUse() { BuySingleUse(1, 1); }

// One of them is free.
void Dialog::SingleUse_X5(int num) { BuySingleUse(num, num - 1); }

// Adds count boosts and charges for paidFor of them. SingleUse_X5(5) arrives as 5 and 4, so at a
// price of 100 five boosts cost 400 stars. If _obj holds no SingleUseInterface, nothing is changed
// or counted.
void Dialog::BuySingleUse(int count, int paidFor) {
  SingleUseInterface* entry = EntryIn<SingleUseInterface>(_obj);
  if (!entry) return;
  const auto boost = std::ranges::find(kBoostsForSale, entry->_type, &BoostForSale::item);
  // An item without a row in kBoostsForSale changes neither its count nor the balance.
  if (boost != std::end(kBoostsForSale)) {
    auto& save = SaveGame::Data();
    // The arrow binds tighter than the member access, so this reads the pointer from the row and
    // applies it to the save.
    save.*boost->held += count;
    save._star -= paidFor * Design()._FileVellora_Shop._SheetSingle_Use[static_cast<int>(entry->_type)].coin_price;
    Firebase_Analytics::Analytics_spend_Star_buy_power_up(boost->powerKind);
  }
  CountPurchase();
  entry->LoadInfo();
}

void Dialog::UpgradePowerUp() {
  UpgradeInterface* entry = EntryIn<UpgradeInterface>(_obj);
  if (!entry) return;
  const auto index = static_cast<size_t>(entry->_type);
  // _lvlUpgrade is the level to be reached: a 3 there pays the price in row 3 and is then stored
  // as the new level.
  SaveGame::Data().currentCoin -= UpgradePrice(entry->_type, entry->_lvlUpgrade);
  SaveGame::Data()._listPowerUp.at(index)._level = entry->_lvlUpgrade;
  // Stores and redraws by itself instead of through CountPurchase, so an upgrade does not raise
  // ActionPlay.
  SaveGame::_this->StoreSoon();
  Firebase_Analytics::Analytics_spend_coin_upgrade_power_up(kPowerKindOfUpgrade.at(index));
  MainTopHud::Instance->UpdateCoin();
  // Comes last, so that the entry is loaded with the new level already in the save.
  entry->LoadPower();
}

void Dialog::BuyBoost(int /*boostNumber*/, int /*currentType*/) {
  throw std::logic_error("not implemented: boosts are sold by HudBuyBoost");
}

}  // namespace vellora
