/*
 * Lets the player choose a quantity of one boost and pay for it in stars. InitHud picks the boost
 * and starts again from one; the arrows go through Step, which redraws the quantity and the total.
 * A purchase takes the stars, adds the boosts to the save and returns to the boost selection.
 */
#include "game/screens/setup/hud_buy_boost.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/shops/boosts/single_use_interface.h"

namespace vellora {
namespace {

constexpr int kMostAtOnce = 100;

}  // namespace

void HudBuyBoost::Bind(Binder& bind) {
  bind.Child("more", buttonArrowRight);
  bind.Child("fewer", buttonArrowLeft);
  bind.Child("buyBoosts", buttonBuy);
  bind.Child("headStartForSale", buttonHeadStart);
  bind.Child("doubleScoreForSale", buttonDoubleScore);
  bind.Child("quantity", _quantity);
  bind.Child("price", _strPrice);
  bind.Action("OnButtonArrowRightClick", &HudBuyBoost::OnButtonArrowRightClick);
  bind.Action("OnButtonArrowLeftClick", &HudBuyBoost::OnButtonArrowLeftClick);
  bind.Action("OnPointerDownArrowRightBoost", &HudBuyBoost::OnPointerDownArrowRightBoost);
  bind.Action("OnPointerDownArrowLeftBoost", &HudBuyBoost::OnPointerDownArrowLeftBoost);
  bind.Action("OnPointerUpArrowRightBoost", &HudBuyBoost::OnPointerUpArrowRightBoost);
  bind.Action("OnPointerUpArrowLeftBoost", &HudBuyBoost::OnPointerUpArrowLeftBoost);
  bind.Action("OnClickButtonBuy", &HudBuyBoost::OnClickButtonBuy);
}

void HudBuyBoost::InitHud(int boostType) {
  _boostBuy = 1;
  _currentType = boostType;
  buttonHeadStart->SetActive(SellsHeadStart());
  buttonDoubleScore->SetActive(!SellsHeadStart());
  // Price() depends on the type and quantity set above, so here it is the price of one. A boost
  // priced at 0 is not for sale and shows neither arrows nor a buy button.
  for (const Ref<Object>& control : {buttonBuy, buttonArrowLeft, buttonArrowRight}) control->SetActive(Price() != 0);
  ChangeProgress();
}

bool HudBuyBoost::SellsHeadStart() const {
  return _currentType == static_cast<int>(SingleUseInterface::TypeSingleUse::HeadStart);
}

int HudBuyBoost::Price() const {
  // The type doubles as the row number in the sheet, so the rows must follow TypeSingleUse. At 250
  // stars each, 3 boosts cost 750.
  return Design()._FileVellora_Shop._SheetSingle_Use[_currentType].coin_price * _boostBuy;
}

void HudBuyBoost::ChangeProgress() {
  _strPrice->SetText(FormatN0(Price()));
  _quantity->SetText(FormatN0(_boostBuy));
}

void HudBuyBoost::Step(int by) {
  // At 100 another step up stays at 100, and at 1 a step down stays at 1, so a held arrow can run
  // on at either end.
  _boostBuy = std::clamp(_boostBuy + by, 1, kMostAtOnce);
  ChangeProgress();
}

void HudBuyBoost::OnPointerDownArrowRightBoost() {
  _repeat.Press(*this, [this] { Step(1); });
}

void HudBuyBoost::OnPointerDownArrowLeftBoost() {
  _repeat.Press(*this, [this] { Step(-1); });
}

void HudBuyBoost::OnClickButtonBuy() {
  auto& save = SaveGame::Data();
  HudController& hud = *HudController::Instance;
  CharacterSoundPlay::_this->PlaySoundButton();
  // Too few stars ends the purchase before the save is touched. Having exactly the price is enough
  // and leaves 0.
  if (save._star < Price()) return hud.PopupDialogStar(Price());
  save._star -= Price();
  (SellsHeadStart() ? save._numHeadStart : save._numDoubleScore) += _boostBuy;
  SaveGame::_this->StoreSoon();
  MainTopHud::Instance->UpdateCoin();
  hud.AskForBoosts(hud._playEvent, hud._isRestartGame);
}

}  // namespace vellora
