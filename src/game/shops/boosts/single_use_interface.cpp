/*
 * Fills a boost's card from its design row and the save, and turns a click into a question to the
 * player. LoadInfo runs at the start and can be called again to refresh the held count. Both
 * buttons go through Offer, which begins the purchase and then opens a dialog. The dialog is
 * handed this card, so _type must still name the boost when it answers.
 */
#include "game/shops/boosts/single_use_interface.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/controller/hud_controller.h"
#include "game/shops/common/shop_actions.h"

namespace vellora {
namespace {

using Type = SingleUseInterface::TypeSingleUse;
using Save = SaveGame::DataSaveDetailNew;

struct Boost {
  Type type;
  const char* name;
  // A pointer to member, so the count is read from the save at the moment of display and no copy
  // can go stale.
  int Save::*held;
};

constexpr Boost kBoosts[] = {
    {Type::Timeshifft, "Slo-Mo", &Save::_numTimeShift},
    {Type::CoinMagnet, "Coin Magnet", &Save::_numActiveCoin},
    {Type::DoubleScore, "Double Score", &Save::_numDoubleScore},
    {Type::HeadStart, "Head Start", &Save::_numHeadStart},
};

// Null for Life_Stone and Chest, which have no held count in the table; callers must test for it.
const Boost* FindBoost(Type type) {
  const Boost* boost = std::ranges::find(kBoosts, type, &Boost::type);
  return boost == std::end(kBoosts) ? nullptr : boost;
}

const auto& RowOf(Type type) { return Design()._FileVellora_Shop._SheetSingle_Use[static_cast<int>(type)]; }

}  // namespace

void SingleUseInterface::Bind(Binder& bind) {
  bind.Choice("boost", _type,
              {{"Life_Stone", Type::Life_Stone},
               {"Chest", Type::Chest},
               {"Timeshifft", Type::Timeshifft},
               {"CoinMagnet", Type::CoinMagnet},
               {"DoubleScore", Type::DoubleScore},
               {"HeadStart", Type::HeadStart}});
  bind.Child("boostName", _strName);
  bind.Child("description", _strDescrip);
  bind.Child("held", _strValue);
  bind.Child("priceOfOne", _strPrice);
  bind.Child("priceOfFive", _strPriceMulti);
  bind.Action("OnClickButton", &SingleUseInterface::OnClickButton);
  bind.Action("OnClickBuyMulti", &SingleUseInterface::OnClickBuyMulti);
}

// The column is named for coins, but boosts are paid in stars.
double SingleUseInterface::PriceOf(int count) const {
  return static_cast<double>(RowOf(_type).coin_price) * (count == numMulti ? count - 1 : count);
}

void SingleUseInterface::LoadInfo() {
  _strName->SetText(RowOf(_type).name);
  _strDescrip->SetText(RowOf(_type).desc);
  _strPrice->SetText(FormatN0(PriceOf(1)));
  _strPriceMulti->SetText(FormatN0(PriceOf(numMulti)));
  if (_type == Type::Chest) _strValue->SetText("OPEN NOW");
  // A life stone matches neither case, so its held text stays as it was.
  if (const Boost* boost = FindBoost(_type)) {
    _strValue->SetText(fmt::format("YOU HAVE: {}", SaveGame::Data().*boost->held));
  }
}

void SingleUseInterface::Offer(int count) {
  if (!shop::IsOpen()) return;
  // The order matters: a closed shop makes no sound, and BeginPurchase comes last because its
  // success must be followed by a dialog.
  shop::PlayButtonSound();
  // A life stone has no dialog, and only a dialog's closing would open the shops again.
  if (_type == Type::Life_Stone || !shop::BeginPurchase(shop::Currency::Stars, PriceOf(count))) return;

  std::string title = "Open Chest";
  std::string deed = "open chest";
  if (const Boost* boost = FindBoost(_type)) {
    title = fmt::format("Buy {}", boost->name);
    deed = count == 1 ? fmt::format("buy {}", boost->name) : fmt::format("buy {} {}", count, boost->name);
  }
  HudController::Instance->InitDialog(count == 1 ? Dialog::TypeDialog::Single_Use : Dialog::TypeDialog::Single_Use_X5,
                                      title, " Are you sure you want to " + deed + '?',
                                      DialogInterface::BoxConfig::Small(), Ref<SingleUseInterface>(this));
}

}  // namespace vellora
