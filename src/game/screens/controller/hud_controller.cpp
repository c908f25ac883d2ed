/*
 * Ties the menu's objects and button actions to the controller, sets its starting state, keeps the
 * stack of open screens and words the dialogs. OnCreated publishes the controller as Instance;
 * Init resets the flags, enters the main menu on the stack and ends with SetDoneAppear. The dialog
 * helpers all go through InitDialog, which fills the one shared dialog and then records it on the
 * stack, where GetLastScreenStatus finds it.
 */
#include "game/screens/controller/hud_controller.h"

#include <algorithm>
#include <array>

#include "engine/core/application.h"
#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/core/templates.h"
#include "engine/io/nrbf.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"
#include "game/rewards/daily/daily_quest.h"
#include "game/screens/common/fades.h"
#include "game/screens/dialog/dialog.h"
#include "game/screens/dialog/dialog_interface.h"
#include "game/screens/hud/boosts_active.h"
#include "game/services/notifications/mobile_notifications_manager.h"

namespace vellora {
namespace {

using TypeDialog = Dialog::TypeDialog;

constexpr float kWideMatch = 0.8f;  // for screens at least twice as wide as high
constexpr float kUsualMatch = 0.2f;
constexpr float kNotchInset = 60;

}  // namespace

void HudController::Bind(Binder& bind) {
  bind.Child("topLeft", _rectTopLeft.object);
  bind.Child("topRight", _rectTopRight.object);
  bind.Child("topCentre", _rectTopCenter.object);
  bind.Child("bottomBar", _bottomHud.object);
  bind.Child("midBlock", _midHud.object);
  bind.Child("leftColumn", _mainLeftHud);
  bind.Child("rightColumn", _mainRightHud);
  bind.Child("start", _btStartGame);
  bind.Child("testAds", testAds);
  bind.Child("menu", _fadeInOut);
  bind.Child("pages", _opacityScreen);
  bind.Child("runHud", _ingameHud);
  bind.Child("pause", _btPause);
  bind.Child("countdown", ReadyEffectPannel);
  bind.Child("countdownWord", ReadyEffectText);
  bind.Child("slowMotion", _btTimeShift.button);
  bind.Child("slowMotionCount", _btTimeShift.count);
  bind.Child("slowMotionHint", _parTimeShift);
  bind.Child("magnet", _btActiveCoin.button);
  bind.Child("magnetCount", _btActiveCoin.count);
  bind.Child("activeBoosts", _boostsActive);

  // An action is found by its string, not by the method's name, so renaming a method does not
  // require a new string.
  bind.Action("OnButtonStartClick", &HudController::OnButtonStartClick);
  bind.Action("OnButtonPauseClick", &HudController::OnButtonPauseClick);
  bind.Action("OnButtonTimeShift", &HudController::OnButtonTimeShift);
  bind.Action("OnButtonActiveCoin", &HudController::OnButtonActiveCoin);
  bind.Action("OnButtonRevice", &HudController::OnButtonRevice);
  bind.Action("OnButtonReviceAds", &HudController::OnButtonReviceAds);
  bind.Action("OnButtonSkipRevice", &HudController::OnButtonSkipRevice);
  bind.Action("LoadHudGameService", &HudController::LoadHudGameService);
  bind.Action("OnTestAdsBtnClick", &HudController::OnTestAdsBtnClick);
}

// The match is set at once here, without waiting for the first OnAfterFrame.
void HudController::OnCreated() {
  Instance = this;
  MatchScreen();
}

void HudController::OnStarted() {
  if (!DeviceSpecific::IphoneX()) return;
  _topLeftRight_X = kNotchInset;
  // The left block moves by +60 and the right one by -60, so both shift inwards by the same
  // amount.
  PlaceAt(_rectTopLeft.object, kNotchInset, 0);
  PlaceAt(_rectTopRight.object, -kNotchInset, 0);
}

// Every frame, since the window can be resized.
void HudController::OnAfterFrame() { MatchScreen(); }

void HudController::MatchScreen() {
  // At 2400 x 1080 the width reaches 2 * 1080 = 2160 and the match is 0.8; at 1920 x 1080 it does
  // not, and the match is 0.2.
  Owner().Require<ui::Canvas>().SetMatch(Screen::Width() >= 2 * Screen::Height() ? kWideMatch : kUsualMatch);
}

void HudController::Init() {
  _canTouchShop = true;
  _isPlayGame = false;
  _charTelePort = -1;
  // Forgets a visit to an outside page that was still being tracked, which puts its state back to
  // kIdle.
  _varLike = {};
  // Unlike the flags around it, the quest object survives a repeated Init; only a missing one is
  // created.
  if (!_dailyQuest) _dailyQuest = std::make_shared<DailyQuest>();
  SetScreenStatus(ScreenStatus::_MAINMENU);
  _isShowLoginFB = false;

  _pushLocalNotification = Object::Create("_pushLocalNotification", &Owner()).Add<MobileNotificationsManager>();
  _pushLocalNotification->AllowNotification = SaveGame::Data().enabledNotify;
  _pushLocalNotification->CancelAllNotifications();

  if (DeviceSpecific::IphoneX()) LayOutForNotch();
  SetDoneAppear();
}

void HudController::SetScreenStatus(ScreenStatus status) {
  // A status that is already present keeps its place and does not move to the top: with _MAINMENU,
  // _SHOP, _DIALOG on the stack, setting _SHOP leaves _DIALOG as the last screen.
  if (!HasScreen(status)) _listScreenStatus.push_back(status);
}

void HudController::RemoveLastScreen() {
  // The bottom entry stays, so calling this with a single screen left does nothing.
  if (_listScreenStatus.size() > 1) _listScreenStatus.pop_back();
}

void HudController::RemoveScreen(ScreenStatus status) {
  // Removing a status that is not on the stack has no effect, so callers need not check first.
  if (status != ScreenStatus::_MAINMENU) std::erase(_listScreenStatus, status);
}

HudController::ScreenStatus HudController::GetLastScreenStatus() const {
  // Before the first status is set the stack is empty, and back() on an empty vector is undefined;
  // the main menu stands in for it.
  return _listScreenStatus.empty() ? ScreenStatus::_MAINMENU : _listScreenStatus.back();
}

bool HudController::HasScreen(ScreenStatus status) const { return std::ranges::count(_listScreenStatus, status) > 0; }

const char* HudController::NameOf(ScreenStatus status) {
  static constexpr std::array kNames = {"_NONE",         "_MAINMENU",     "_WORLD",   "_ZEZEZA",
                                        "_UPGRADE",      "_SHOP",         "_SETTING", "_PLAYGAME",
                                        "_GAME_SERVICE", "_SCREEN_EVENT", "_DIALOG",  "_VIEW_DAILY_REWARD"};
  // The enum value is the index, so _SHOP, value 5, picks the sixth name. A new status needs its
  // name at the same position; the array takes its size from the list, so a forgotten name is not
  // caught when compiling, and at() throws for an index past the end.
  return kNames.at(static_cast<size_t>(status));
}

void HudController::InitDialog(TypeDialog type, const std::string& title, const std::string& desc,
                               std::optional<DialogInterface::BoxConfig> config, std::any obj, bool No, bool Yes,
                               const std::string& strNo, const std::string& strYes) {
  // The dialog is spawned once and used again while it exists, so a second request reuses the same
  // object and the stack still holds a single _DIALOG.
  if (!_dialog) _dialog = Templates::Spawn<Dialog>("Hud/Dialog", &Owner());
  _dialog->InitDialog(type, title, desc, config, std::move(obj), No, Yes, strNo, strYes);
  SetScreenStatus(ScreenStatus::_DIALOG);
}

// A spawned dialog may be inactive, so its existence alone does not mean that it is on screen.
bool HudController::IsDialogShown() const { return _dialog && _dialog->IsActive(); }

void HudController::PopupDialogCoin(double requiredCoins) {
  // Shows the shortfall, not the price: 500 required with 120 in hand gives 380. Callers should
  // ask only when the player is short, or the number is zero or negative.
  InitDialog(TypeDialog::Buy_More_Coin, "Not enough coins!",
             "You need " + FormatN0(requiredCoins - SaveGame::Data().currentCoin) + " more coins.");
}

void HudController::PopupDialogStar(double requiredStars) {
  InitDialog(TypeDialog::Buy_More_Star, "Not enough stars!",
             "You need " + FormatN0(requiredStars - SaveGame::Data()._star) + " more stars.");
}

void HudController::AskForBoosts(bool playEvent, bool isRestart) {
  // Both flags are overwritten on each call, so no choice is left over from an earlier opening.
  _playEvent = playEvent;
  _isRestartGame = isRestart;
  InitDialog(TypeDialog::Sellect_Run, "Select Boosts", "");
}

void HudController::InviteToSignIn() {
  InitDialog(TypeDialog::Login_FB, "Join your Friends!", "", {}, {}, false, false, "", "");
}

void HudController::AnnounceTrophyConversion() {
  InitDialog(TypeDialog::Convert_Trophies, "NO MORE TROPHIES!",
             "We've converted your trophies to stars\nYou will enjoy it!", DialogInterface::BoxConfig::Large(), {},
             false, true, "NO", "OK");
}

void HudController::AskForRating() {
  InitDialog(TypeDialog::Ratting, "LOVE VELLORA?", "Like the game?\nHow about giving us a rating",
             DialogInterface::BoxConfig::Large(), {}, true, true, "Later", "Submit");
}

void HudController::AskToQuit() {
  // The remaining arguments keep their defaults: both answers are offered, labelled "No" and
  // "Yes", with no box size given.
  InitDialog(TypeDialog::Quit_Game, "Are you sure?", "Do you want to quit this game?");
}

}  // namespace vellora
