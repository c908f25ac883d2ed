#include "game/screens/controller/hud_controller.h"

#include "engine/core/time.h"
#include "game/rewards/calendar/daily_reward_view.h"
#include "game/rewards/event/hud_event_playing.h"
#include "game/run/camera/camera_control.h"
#include "game/screens/menu/hud_main_menu.h"
#include "game/screens/settings/hud_setting_new.h"
#include "game/services/friends/hud_top_run.h"
#include "game/services/game_services/hud_game_service.h"
#include "game/shops/boosts/hud_upgrade.h"
#include "game/shops/characters/hud_zezeza.h"
#include "game/shops/collection/hud_character_shop.h"
#include "game/shops/pets/hud_pet_shop.h"
#include "game/shops/store/hud_shop_new.h"

namespace vellora {
namespace {

using TypeButton = HudMainMenu::TypeButton;

// A page with tabs of its own steps back through them before its host does.
template <class Page>
bool StepBackWithin(Page* page) {
  if (!page || page->_prevTag == Page::Tag::NONE) return false;
  page->SwitchTag(page->_prevTag, true);
  return true;
}

}  // namespace

void HudController::OnButtonAndroidBackKey() {
  const ScreenStatus top = GetLastScreenStatus();
  const bool frozen = Time::Scale() == 0 && top != ScreenStatus::_DIALOG;
  if (frozen || !CameraControl::_this->IsValidForPauseHud() || !HudMainMenu::Instance->IsReadyEffect()) return;
  // The reward screen is not on the stack: the key would close the page beneath it, and bring the menu back under it.
  if (_hudOpenReward && top != ScreenStatus::_DIALOG) return;

  switch (top) {
    case ScreenStatus::_MAINMENU:
      return AskToQuit();
    case ScreenStatus::_ZEZEZA:
      return BackFromCollection();
    case ScreenStatus::_UPGRADE:
      return BackFromUpgrades();
    case ScreenStatus::_SHOP:
      return BackFromShop();
    case ScreenStatus::_SETTING:
      return BackFromSettings();
    case ScreenStatus::_DIALOG:
      return BackFromDialog();
    case ScreenStatus::_GAME_SERVICE:
      if (_hudGameService) return _hudGameService->OnButtonTapOut();
      break;
    case ScreenStatus::_SCREEN_EVENT:
      if (_hudEventPlaying) return _hudEventPlaying->OnButtonOut();
      break;
    case ScreenStatus::_VIEW_DAILY_REWARD:
      if (_hudDailyInfo) return _hudDailyInfo->OnButtonExit();
      break;
    default:
      break;
  }
  // A page takes its own status off when it has closed, and may refuse to close while it is still coming in.
  RemoveScreen(top);
}

// The tab bar takes the status off the stack when it accepts the press.
void HudController::CloseTab(TypeButton tab, ScreenStatus status) {
  if (PageOf(tab)) {
    HudMainMenu::Instance->OnButtonClick(tab);
  } else {
    RemoveScreen(status);
  }
}

void HudController::BackFromCollection() {
  using Tag = HudCharacterShop::Tag;
  HudCharacterShop* collection = _hudCharacterShop;
  if (collection && collection->_tag != Tag::Zezeza) {
    if (collection->_tag == Tag::Felix && StepBackWithin<HudPetShop>(HudPetShop::Instance)) return;
    return collection->SwitchTag(collection->_prevTag, true);
  }
  if (collection && StepBackWithin<HudZezeza>(HudZezeza::Instance)) return;
  CloseTab(TypeButton::BT_Zezezas, ScreenStatus::_ZEZEZA);
}

void HudController::BackFromUpgrades() {
  if (_hudUpgrade && _hudUpgrade->GoToFirstPage()) return;
  CloseTab(TypeButton::BT_Upgrade, ScreenStatus::_UPGRADE);
}

void HudController::BackFromShop() {
  if (!StepBackWithin<HudShopNew>(_hudShop)) CloseTab(TypeButton::BT_Shop, ScreenStatus::_SHOP);
}

void HudController::BackFromSettings() {
  const bool onLeaderboard = _hudSetting && _hudSetting->_tag == HudSettingNew::Tag::TopRun;
  if (onLeaderboard && StepBackWithin<HudTopRun>(HudTopRun::Instance)) return;
  if (!StepBackWithin<HudSettingNew>(_hudSetting)) CloseTab(TypeButton::BT_Setting, ScreenStatus::_SETTING);
}

void HudController::BackFromDialog() {
  if (IsDialogShown()) {
    _dialog->OnButtonOut();
  } else {
    RemoveScreen(ScreenStatus::_DIALOG);
  }
  SetScreenStatus(_isPlayGame ? ScreenStatus::_PLAYGAME : ScreenStatus::_MAINMENU);
}

}  // namespace vellora
