/*
 * Opens and closes the screens reached from the main menu and around a run. A tab's page is
 * summoned, prepared with InitIn and brought in by PlayInHud, while OutHud looks up the page of
 * the previous tab and sends it away through PlayOutHud. The handles _pageIn and _pageOut let
 * CheckDoneEffecctMainMenu see that a page is still moving. Several other screens open from
 * coroutines that first wait a frame or a delay, and some also set a screen status that other
 * methods test.
 */
#include "game/screens/controller/hud_controller.h"

#include <memory>
#include <optional>

#include "engine/core/templates.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/calendar/daily_reward_view.h"
#include "game/rewards/event/hud_event_playing.h"
#include "game/rewards/quests/hud_challenges.h"
#include "game/rewards/quests/quest_hud_manager.h"
#include "game/rewards/screen/hud_open_reward.h"
#include "game/run/camera/camera_control.h"
#include "game/screens/common/fades.h"
#include "game/screens/common/spawning.h"
#include "game/screens/controller/base_hud_screen.h"
#include "game/screens/game_over/hud_friend_challenge.h"
#include "game/screens/game_over/hud_result.h"
#include "game/screens/loading/loading_mini.h"
#include "game/screens/menu/hud_main_menu.h"
#include "game/screens/preview/hud_character3d_model.h"
#include "game/screens/settings/hud_setting_new.h"
#include "game/services/ads/hud_test_ads.h"
#include "game/services/game_services/google_service.h"
#include "game/services/game_services/hud_game_service.h"
#include "game/shops/boosts/hud_upgrade.h"
#include "game/shops/collection/hud_character_shop.h"
#include "game/shops/store/hud_shop_new.h"

namespace vellora {
namespace {

using TypeButton = HudMainMenu::TypeButton;
using TypeMove = HudMainMenu::TypeMove;

constexpr float kPageTravel = 300;
constexpr float kQuick = 0.4f, kSlow = 0.5f;
constexpr double kGameServiceSeconds = 10;
constexpr const char* kGameServiceSilent = "The game service did not answer. Try again later.";

// The signed distance a leaving page covers; an entering page starts at its negative. For
// LeftToRight the new page runs from -300 to 0 while the old one runs from 0 to 300, so both move
// the same way.
float TravelOf(TypeMove move) { return move == TypeMove::LeftToRight ? kPageTravel : -kPageTravel; }

TypeMove TabMove() { return HudMainMenu::Instance->_typeMove; }

}  // namespace

void HudController::LoadCharacterShop(HudCharacterShop::Tag tag) {
  Summon(_hudCharacterShop, "Hud/HudCharacterShop", _opacityScreen).InitIn();
  _hudCharacterShop->InitShop(tag);
  PlayInHud(TabMove(), _hudCharacterShop->Owner());
}

void HudController::LoadUpgrade() {
  Summon(_hudUpgrade, "Hud/HudUpgrade", _opacityScreen).InitIn();
  PlayInHud(TabMove(), _hudUpgrade->Owner());
}

void HudController::LoadShop() {
  Summon(_hudShop, "Hud/HudShopNew", _opacityScreen).InitIn();
  PlayInHud(TabMove(), _hudShop->Owner());
}

void HudController::LoadHudSetting() {
  Summon(_hudSetting, "Hud/HudSettingNew", _opacityScreen).InitIn();
  _hudSetting->InitShop(HudSettingNew::Tag::Setting);
  PlayInHud(TabMove(), _hudSetting->Owner());
}

// Tabs without a page here give null, as does a listed tab whose page has not been created, so
// callers must test the result.
Ref<BaseHUDScreen> HudController::PageOf(TypeButton tab) const {
  switch (tab) {
    case TypeButton::BT_Zezezas:
      return _hudCharacterShop;
    case TypeButton::BT_Upgrade:
      return _hudUpgrade;
    case TypeButton::BT_Shop:
      return _hudShop;
    case TypeButton::BT_Setting:
      return _hudSetting;
    default:
      return nullptr;
  }
}

// Reads _oldButton, so it has to run while that still names the tab being left.
void HudController::OutHud() {
  const TypeButton tab = HudMainMenu::Instance->_oldButton;
  if (tab == TypeButton::BT_Zezezas || tab == TypeButton::BT_Upgrade) HudCharacter3dModel::_this->OffLight();
  if (BaseHUDScreen* page = PageOf(tab)) PlayOutHud(TabMove(), page->Owner());
}

void HudController::PlayInHud(TypeMove typeMove, Object& page) {
  // Without this, a fade-out left over from closing the same page could complete after the
  // reopening and switch the page off again.
  Tween::KillAll(page);
  SetAlpha(page, 0);
  SetTakesTouches(page, true);
  _pageIn = FadeTo(page, 1, kSlow);
  PlaceAtX(page, -TravelOf(typeMove));
  Tween::LocalMoveX(page, 0, kQuick).Ease(Ease::OutQuart);
}

// A page on its way out can still be seen, but a tap on it would act on a page that is no longer open.
void HudController::PlayOutHud(TypeMove typeMove, Object& page) {
  Tween::KillAll(page);
  SetTakesTouches(page, false);
  // The fade ends the page, not the slide: at 0.4 s it calls InitOut and deactivates the object,
  // although the slide is set for 0.5 s. The callback holds the page by reference, so the object
  // must outlive the fade.
  _pageOut = FadeTo(page, 0, kQuick).OnComplete([&page] {
    page.Require<BaseHUDScreen>().InitOut();
    page.SetActive(false);
  });
  Tween::LocalMoveX(page, TravelOf(typeMove), kSlow).Ease(Ease::OutQuart);
}

void HudController::LoadDailyInfo() {
  CameraControl::_this->EnableBlurCamera();
  CanStartGame(false);
  // This takes away the middle, the bottom, the side columns and the top centre, but not the top
  // corners, hence the two extra calls after it.
  SetOut_Enter_Game();
  PlayOut_TopLeft();
  PlayOut_TopRight();
  Summon(_hudDailyInfo, "Hud/DailyRewardView", _opacityScreen);
  SetScreenStatus(ScreenStatus::_VIEW_DAILY_REWARD);
}

Routine HudController::PlayLoadDailyInfo() {
  co_await NextFrame();
  LoadDailyInfo();
}

void HudController::DestroyDailyInfo() {
  // OnMidHudReturned calls this on every return of the mid block, so having no view open is a
  // normal case and must leave the screen statuses alone.
  if (!_hudDailyInfo) return;
  RemoveScreen(ScreenStatus::_VIEW_DAILY_REWARD);
  Discard(_hudDailyInfo);
}

void HudController::LoadChallenges(bool instanceComplete, bool isPause) {
  HudChallenges& page = Summon(_hudChallenge, "Hud/HudChallenges", _opacityScreen);
  page.InitIn();
  if (isPause) page.Init(true, false);
  if (instanceComplete) {
    page.Init(false, false);
    page.QuestHudManagerChallenge->InitTextCompete();
  }
  // Opened from a pause or on a completed challenge, the page has no menu tab to follow, so it
  // takes a fixed direction. OnPauseRun passes (false, true), which gives Init(true, false) and
  // LeftToRight; (false, false) gives Init(false, true) and the tab's own direction.
  const bool duringRun = isPause || instanceComplete;
  if (!duringRun) page.Init(false, true);
  PlayInHud(duringRun ? TypeMove::LeftToRight : TabMove(), page.Owner());
}

void HudController::LoadHudGameService() {
  // Accepted only on an idle main menu with no pop-up queued, since passing true makes a waiting
  // entry count as busy.
  if (!CheckDoneEffecctMainMenu(true) || GetLastScreenStatus() != ScreenStatus::_MAINMENU) return;
  if (GoogleService::_this->IsAuthenticated()) {
    SetScreenStatus(ScreenStatus::_GAME_SERVICE);
    Summon(_hudGameService, "Hud/HudGameService", _opacityScreen).InitIn();
    return;
  }
  // Shared by the sign-in callback and the waiting predicate, so it stays alive whichever of them
  // is dropped last. An empty optional means no answer yet; a refused sign-in stores false, which
  // also has a value and ends the wait.
  const auto answer = std::make_shared<std::optional<bool>>();
  GoogleService::_this->SignInManual([answer](bool success) {
    *answer = success;
    // The answer may come after the scene has gone.
    if (SaveGame::_this) SaveGame::Data()._signInGoogle = success;
  });
  LoadingMini::Instance->Start(
      LoadingMini::AwaitService([answer] { return answer->has_value(); }, kGameServiceSeconds, kGameServiceSilent));
}

void HudController::LoadHudEventPlaying(float delay) {
  // Set before the delay as well as after it, so that checks for the main menu status already fail
  // while the routine is waiting.
  SetScreenStatus(ScreenStatus::_SCREEN_EVENT);
  Start(PlayLoadHudEventPlaying(delay));
}

Routine HudController::PlayLoadHudEventPlaying(float delay) {
  co_await RealSeconds(delay);
  SetScreenStatus(ScreenStatus::_SCREEN_EVENT);
  Summon(_hudEventPlaying, "Hud/EventPlaying", _fadeInOut).Owner().MoveToLast();
}

void HudController::LoadFriendChallenge(float delay) {
  if (_hudFriendChallenge) {
    Discard(_hudFriendChallenge);
  } else {
    Start(PlayLoadFriendChallenge(delay));
  }
}

Routine HudController::PlayLoadFriendChallenge(float delay) {
  co_await RealSeconds(delay);
  Summon(_hudFriendChallenge, "Hud/FriendChallenge", Owner());
}

void HudController::LoadHudResult() { Start(PlayLoadHudResult()); }

Routine HudController::PlayLoadHudResult() {
  co_await NextFrame();
  Discard(_hudResult);
  Summon(_hudResult, "Hud/HudResult", _ingameHud).StartResult();
}

void HudController::LoadOpenReward(TypeOpenChest type) {
  // One reward screen at a time: a request made while one is alive is dropped and _typeOpenChest
  // keeps its value. A screen already marked for destruction does not block the next.
  if (_hudOpenReward && !_hudOpenReward->Owner().IsDoomed()) return;
  _typeOpenChest = type;
  _hudOpenReward = Templates::Spawn<HudOpenReward>("Hud/HudOpenReward", &Owner());
  _hudOpenReward->Init(type);
}

void HudController::OnTestAdsBtnClick() { Summon(hudTestAds, "Hud/HudTestAds", Owner()).OpenPopup(); }

}  // namespace vellora
