/*
 * Shows how far a power-up has been levelled and asks before the next level is bought. LoadPower
 * splits the row's levels around the one in the save, taking prices and effects from the
 * power-up's own design sheet. A click stores its level in _lvlUpgrade, begins the purchase and
 * opens a dialog that is handed this row. After a sale, LoadPower must run again for the row to
 * show it.
 */
#include "game/shops/boosts/upgrade_interface.h"

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/controller/hud_controller.h"
#include "game/shops/boosts/skill_lvl_interface.h"
#include "game/shops/common/shop_actions.h"

namespace vellora {
namespace {

using PowerUp = save::PowerUp::enumPowerUp;

// Indexed by the power-up's enum value, so the order must follow that enum.
constexpr std::array kTitles = {"Upgrade Coin Magnet", "Upgrade Trophy Magnet", "Upgrade Slo-Mo", "Upgrade Head Start"};

struct Level {
  int price;
  float shownValue;
};

Level LevelOf(PowerUp type, int level) {
  const design::FileVellora_Shop& sheets = Design()._FileVellora_Shop;
  // The scale changes only the displayed number: a Star_Magnet value of 0.25 is shown as 25.
  const auto read = [level](const auto& sheet, float scale) {
    return Level{sheet[level].coin_price, sheet[level].value * scale};
  };
  switch (type) {
    case PowerUp::Coin_Magnet:
      return read(sheets._SheetCoin_Magnet, 1);
    case PowerUp::Star_Magnet:
      return read(sheets._SheetStar_Magnet, 100);
    case PowerUp::Timeshift:
      return read(sheets._SheetTimeshift, 1);
    default:
      return read(sheets._SheetHead_Start, 1);
  }
}

}  // namespace

void UpgradeInterface::Bind(Binder& bind) {
  bind.Choice("powerUp", _type,
              {{"Coin_Magnet", PowerUp::Coin_Magnet},
               {"Star_Magnet", PowerUp::Star_Magnet},
               {"Timeshift", PowerUp::Timeshift},
               {"Head_Start", PowerUp::Head_Start}});
  bind.Child("powerName", _strName);
  bind.Child("description", _strDescrip);
  bind.Children("levels", _listSkill);
  bind.Action("OnClickButtonLevel", &UpgradeInterface::OnClickButtonLevel);
}

void UpgradeInterface::LoadPower() {
  const int type = static_cast<int>(_type);
  // at() throws if the save has no record for this power-up, rather than reading past the list.
  const int reached = SaveGame::Data()._listPowerUp.at(type)._level;
  for (int level = 0; level < std::ssize(_listSkill); ++level) {
    const bool isLast = level + 1 == std::ssize(_listSkill);
    // With 2 reached, levels 0 to 2 show as reached, 3 as next with its price, and 4 onwards as
    // later. When the last level is reached, no level is next.
    if (level <= reached) {
      _listSkill[level]->ShowReached(level, isLast);
    } else if (level == reached + 1) {
      _listSkill[level]->ShowNext(LevelOf(_type, level).price);
    } else {
      _listSkill[level]->ShowLater(isLast);
    }
  }
  const auto& about = Design()._FileVellora_Shop._SheetPower_Up_Description[type];
  _strName->SetText(about.name);
  _strDescrip->SetText(FormatText(about.desc, LevelOf(_type, reached).shownValue));
}

void UpgradeInterface::OnClickButtonLevel(int level) {
  if (!shop::IsOpen()) return;
  shop::PlayButtonSound();
  // Stored before the dialog opens, since the dialog gets the row and not the level.
  _lvlUpgrade = level;
  const int price = LevelOf(_type, level).price;
  if (!shop::BeginPurchase(shop::Currency::Coins, price)) return;

  const std::string title = kTitles.at(static_cast<int>(_type));
  HudController::Instance->InitDialog(
      Dialog::TypeDialog::Upgrade_Power_Up, title,
      fmt::format("Are you sure you want to {}? This cost {} coins.", ToLower(title), FormatN0(price)),
      DialogInterface::BoxConfig::Small(), Ref<UpgradeInterface>(this));
}

}  // namespace vellora
