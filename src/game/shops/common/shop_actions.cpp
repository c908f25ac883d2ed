/*
 * Holds the steps the shops share: the button sound, the balances, and the gate that keeps a
 * second purchase from starting while one is being asked about. No money is taken here.
 */
#include "game/shops/common/shop_actions.h"

#include "engine/core/format.h"
#include "game/foundation/save/save_game.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora::shop {

void PlayButtonSound() { CharacterSoundPlay::_this->PlaySoundButton(); }

// Returns a reference into the save data, so assigning to it changes the player's balance.
double& Balance(Currency currency) {
  return currency == Currency::Coins ? SaveGame::Data().currentCoin : SaveGame::Data()._star;
}

const char* IconOf(Currency currency) { return currency == Currency::Coins ? "icons/coin" : "icons/star"; }

bool IsOpen() { return HudController::Instance->_canTouchShop; }

bool BeginPurchase(Currency currency, double price) {
  HudController& hud = *HudController::Instance;
  // Shut before the balance is tested, because the notice of too little money needs the gate
  // closed as well.
  hud._canTouchShop = false;
  // An exact balance is enough: 500 pays for a price of 500.
  if (Balance(currency) >= price) return true;
  currency == Currency::Coins ? hud.PopupDialogCoin(price) : hud.PopupDialogStar(price);
  return false;
}

void AskToUnlock(Dialog::TypeDialog dialog, const std::string& name, double stars) {
  if (!BeginPurchase(Currency::Stars, stars)) return;
  HudController::Instance->InitDialog(
      dialog, "Unlock " + name,
      fmt::format("Are you sure you want to unlock {}? This cost {} star.", name, FormatN0(stars)));
}

}  // namespace vellora::shop
