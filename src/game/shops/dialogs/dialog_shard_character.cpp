/*
 * Lets the player choose how many shards of a character to buy, and previews the result before
 * paying. The arrows change _shardNumber through Step, and ChangeProgress redraws the bars, the
 * count and the price from it. Buying hands the number to Dialog, and UpdateProcess brings this
 * panel and the character screen up to date after a sale. InitDialog must come first, as it sets
 * the character that the handlers work on.
 */
#include "game/shops/dialogs/dialog_shard_character.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/widgets.h"
#include "game/screens/menu/hud_main_menu.h"
#include "game/shops/characters/character_facts.h"
#include "game/shops/characters/hud_avatar_character.h"
#include "game/shops/characters/hud_zezeza.h"

namespace vellora {

void DialogShardCharacter::Bind(Binder& bind) {
  DialogInterface::Bind(bind);
  bind.Child("avatar", avatar);
  bind.Child("heldBar", fillimg);
  bind.Child("chosenBar", fillImageToPurchase);
  bind.Child("shardCount", filltxt);
  bind.Child("price", _strPrice);
  bind.Child("priceIcon", _iconPrice);
  bind.Child("purchase", _strPurchase);
  bind.Child("buyShards", buyShardBtn);
  bind.Child("runForShards", RunBtn);
  bind.Child("runHint", runDescp);
  bind.Child("coinsHeld", strCoin);
  bind.Child("starsHeld", strStar);
  bind.Action("OnClickButtonBuy", &DialogShardCharacter::OnClickButtonBuy);
  bind.Action("OnClickButtonRun", &DialogShardCharacter::OnClickButtonRun);
}

void DialogShardCharacter::InitDialog(int character, int skin) {
  const CharacterFacts facts(character);
  // The character screen may not exist when this dialog opens, hence the test.
  if (HudZezeza::Instance) HudZezeza::Instance->canSwipe = false;
  _currentIndex = character;
  _shardNumber = 1;
  avatar->SetSprite(HudZezeza::SetSpriteAvatar(character, skin));
  _iconPrice->SetSprite(shop::IconOf(facts.ShardCurrency()));

  // A price of zero or less for one shard means that the shards are not sold. The run button and
  // its hint then take the place of the buy button.
  const bool forSale = facts.PriceOfShards(1) > 0;
  buyShardBtn->SetActive(forSale);
  RunBtn->SetActive(!forSale);
  runDescp->SetActive(!forSale);
  ChangeProgress(character, _shardNumber);
}

void DialogShardCharacter::ChangeProgress(int character, int shards) {
  const CharacterFacts facts(character);
  const bool complete = facts.ShardsMissing() == 0;
  // A complete character ignores the requested number, so the count never runs past the goal.
  const int chosen = complete ? 0 : shards;
  fillimg->SetFill(facts.ShardProgress());
  fillImageToPurchase->SetFill(facts.ShardProgress(chosen));
  // The count includes the chosen shards: with 12 held of 50 and 5 chosen it reads 17/50, and the
  // chosen bar shows the same preview beside the held one.
  filltxt->SetText(FormatN0(facts.ShardsHeld() + chosen) + '/' + FormatN0(facts.ShardsNeeded()));
  _strPrice->SetText(complete ? "Unlock character" : FormatN0(facts.PriceOfShards(chosen)));
  _iconPrice->SetActive(!complete);
  _strPurchase->SetActive(!complete);
}

void DialogShardCharacter::UpdateProcess(int character) {
  // Zero chosen shards makes the panel show just what is held now.
  ChangeProgress(character, 0);
  HudZezeza::Instance->_avatarPanel->ReloadListAvatar();
  HudZezeza::Instance->ReloadCurrentCharacter();
}

void DialogShardCharacter::Step(int by) {
  // The upper bound is at least 1 because std::clamp needs a low bound no greater than the high
  // one, and nothing may be missing. With 3 missing, a step up from 3 stays at 3 and a step down
  // from 1 stays at 1.
  _shardNumber = std::clamp(_shardNumber + by, 1, std::max(CharacterFacts(_currentIndex).ShardsMissing(), 1));
  ChangeProgress(_currentIndex, _shardNumber);
}

void DialogShardCharacter::Hold(HoldRepeat& arrow, int by) {
  // The callback goes through Step, so a held arrow obeys the same limits as a click. It captures
  // this, so it must not outlive the dialog.
  arrow.Press(*this, [this, by] { Step(by); });
}

void DialogShardCharacter::OnAfterFrame() {
  // Both balances are read anew every frame, so a purchase needs no call to refresh these labels.
  strCoin->SetText(FormatN0(shop::Balance(shop::Currency::Coins)));
  strStar->SetText(FormatN0(shop::Balance(shop::Currency::Stars)));
}

void DialogShardCharacter::OnClickButtonBuy() {
  const CharacterFacts facts(_currentIndex);
  const shop::Currency currency = facts.ShardCurrency();
  // _shardNumber never drops below 1, so for a complete character the minimum makes this the price
  // of zero shards.
  const double price = facts.PriceOfShards(std::min(_shardNumber, facts.ShardsMissing()));
  if (facts.OwnsSkin(0) || !shop::BeginPurchase(currency, price)) return;
  Dialog::Instance->BuyShardCharacter(_shardNumber,
                                      currency == shop::Currency::Coins ? TypePurchase::COIN : TypePurchase::STAR);
  // The choice starts over, as the old number may exceed what is still missing.
  _shardNumber = 1;
  ChangeProgress(_currentIndex, _shardNumber);
}

// The dialog would otherwise stay open over the run.
void DialogShardCharacter::OnClickButtonRun() {
  Dialog::Instance->CloseDialog(false, [] { HudMainMenu::Instance->OnButtonClick(HudMainMenu::TypeButton::BT_Run); });
}

}  // namespace vellora
