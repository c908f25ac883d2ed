/*
 * Offers one character for the price of all its missing shards, next to a countdown to the end of
 * the special event. InitDialog stores the character and works out the price, and OnClickButtonBuy
 * charges that stored price instead of computing it again. OnFrame keeps the countdown moving once
 * ShowTimeLeft has found less than a day left.
 */
#include "game/shops/dialogs/dialog_offer_character.h"

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/widgets/ends_in.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/screens/preview/hud_character3d_model.h"
#include "game/shops/characters/character_facts.h"

namespace vellora {
namespace {

constexpr double kSaleShare = 0.4;  // of the price before the sale

}  // namespace

void DialogOfferCharacter::Bind(Binder& bind) {
  DialogInterface::Bind(bind);
  bind.Child("priceIcon", _iconPrice);
  bind.Child("oldPriceIcon", _iconOldPrice);
  bind.Child("characterName", CharacterName);
  bind.Child("description", _charDescription);
  bind.Child("price", _strPrice);
  bind.Child("oldPrice", _strBeforeSales);
  bind.Child("timeLeft", _strTimeEnd);
  bind.Child("shardCount", _currentNumShard);
  bind.Child("hint", hintOffer);
  bind.Action("OnClickButtonBuy", &DialogOfferCharacter::OnClickButtonBuy);
}

void DialogOfferCharacter::InitDialog(int character, int skin) {
  const CharacterFacts facts(character);
  _currentIndex = character;
  ShowTimeLeft();
  CharacterName->SetText(facts.Name());
  _charDescription->SetText(facts.Description());
  _currentNumShard->SetText(
      fmt::format("( <color=yellow>{}/{}</color> shards )", facts.ShardsHeld(), facts.ShardsNeeded()));
  hintOffer->SetText(fmt::format("Note: You can collect {}\n in the Christmas event", facts.Name()));
  HudCharacter3dModel::_this->InitModelWithAnim(character, skin);
  if (skin != 0) return;

  _totalPrice = facts.PriceOfShards(facts.ShardsMissing());
  _iconPrice->SetSprite(shop::IconOf(facts.ShardCurrency()));
  _iconOldPrice->SetSprite(shop::IconOf(facts.ShardCurrency()));
  _strPrice->SetText(FormatN0(_totalPrice));
  // Works back from the sale price: a total of 400 is shown as reduced from 400 / 0.4 = 1,000.
  _strBeforeSales->SetText(FormatN0(_totalPrice / kSaleShare));
}

void DialogOfferCharacter::OnFrame() {
  if (_shouldUpdateTimer) ShowTimeLeft();
}

void DialogOfferCharacter::ShowTimeLeft() {
  // Clamped at zero, so an event that is already over shows no negative time.
  const TimeSpan left = std::max(SaveGame::Data()._specialEvent._timeEnd - Clock::Now(), TimeSpan{});
  // With a whole day or more left only the number of days is shown, and the per-frame refresh is
  // not requested.
  if (left.Days() > 0) return _strTimeEnd->SetText(EndsInDays(left.Days()));
  _shouldUpdateTimer = true;
  _strTimeEnd->SetText(EndsToday(left));
}

void DialogOfferCharacter::OnClickButtonBuy() {
  const CharacterFacts facts(_currentIndex);
  // The price starts at -1 and is set only for skin 0, so a dialog that never got a price sells
  // nothing. BeginPurchase comes last and is not reached for an owned character.
  if (facts.OwnsSkin(0) || _totalPrice < 0 || !shop::BeginPurchase(facts.ShardCurrency(), _totalPrice)) return;
  Dialog::Instance->UnlockAndPlayCharacter(_currentIndex, 0);
  // The stored total is what BeginPurchase was asked about, so the same amount is taken. The save
  // is requested only after the balance and the play count have changed.
  shop::Balance(facts.ShardCurrency()) -= _totalPrice;
  MainTopHud::Instance->UpdateCoin();
  ++SaveGame::Data().ActionPlay;
  SaveGame::_this->StoreSoon();
}

}  // namespace vellora
