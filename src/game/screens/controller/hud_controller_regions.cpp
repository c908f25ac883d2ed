/*
 * Moves the blocks of the main HUD on and off screen: the top bars, the bottom bar, the side
 * columns and the mid block. Each move is an animation whose completion callback records the new
 * state, so the flags change at its end and the guards at the start drop repeated requests.
 * SetOut_Enter_Game and SetIn_Exit_Game combine the single moves. The return of the mid block also
 * gives back the start button, and CheckDoneEffecctMainMenu answers whether the menu is at rest.
 */
#include "game/screens/controller/hud_controller.h"

#include <utility>

#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"
#include "game/rewards/event/hud_weekly_even.h"
#include "game/rewards/widgets/hud_orvane_ads.h"
#include "game/rewards/widgets/hud_weekly_save_off.h"
#include "game/run/character/effect_teleport.h"
#include "game/screens/common/fades.h"
#include "game/screens/common/spawning.h"
#include "game/screens/menu/hud_main_menu.h"
#include "game/screens/setup/hud_chooes_difficult.h"

namespace vellora {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kBarTravel = 200;
constexpr float kColumnTravel = 250;
constexpr float kWidgetDelay = 0.5f;

constexpr Vec2 kNotchColumn{66, -40};
constexpr float kNotchColumnScale = 0.9f;

constexpr float kLeft = -1, kRightSide = 1;

}  // namespace

void HudController::PlayIn_TopLeft() { SlideBar(_rectTopLeft, true, _topLeftRight_X, kBarTravel); }
void HudController::PlayOut_TopLeft() { SlideBar(_rectTopLeft, false, _topLeftRight_X, kBarTravel); }
void HudController::PlayIn_TopRight() { SlideBar(_rectTopRight, true, -_topLeftRight_X, kBarTravel); }
void HudController::PlayOut_TopRight() { SlideBar(_rectTopRight, false, -_topLeftRight_X, kBarTravel); }
void HudController::PlayIn_TopCenter() { SlideBar(_rectTopCenter, true, 0, kBarTravel); }
void HudController::PlayOut_TopCenter() { SlideBar(_rectTopCenter, false, 0, kBarTravel); }
void HudController::SetInBottomHud() { SlideBar(_bottomHud, true, 0, -kBarTravel); }
void HudController::SetOutBottomHud() { SlideBar(_bottomHud, false, 0, -kBarTravel); }

// hiddenY is the offset when hidden, 200 for the top bars and -200 for the bottom one; shown is 0.
// Entering starts at hiddenY with alpha 0 and ends at 0 with alpha 1.
void HudController::SlideBar(Region& bar, bool in, float x, float hiddenY) {
  // A request during a slide is dropped, not queued, even if it asks for the opposite direction.
  if (bar.isActive == in || bar.isPlayEffect) return;
  bar.isPlayEffect = true;
  PlaceAt(bar.object, x, in ? hiddenY : 0);
  SetAlpha(bar.object, in ? 0 : 1);
  Tween::LocalMoveY(bar.object, in ? 0 : hiddenY, kSlideSeconds);
  FadeTo(bar.object, in ? 1 : 0, kSlideSeconds).OnComplete([&bar, in] {
    bar.isActive = in;
    bar.isPlayEffect = false;
  });
}

void HudController::PlayInLeft_RightHud() { SlideColumns(true); }
void HudController::PlayOutLeft_RightHud() { SlideColumns(false); }

void HudController::SlideColumns(bool in) {
  // The flag changes only when a fade completes, so a second call for the same move gets through
  // and starts it again. SetIn_Exit_Game does that, through the mid block and then through
  // SetIn_Bottom_Left_Right.
  if (_isActiveLeftRight == in) return;
  for (const auto& [column, side] : {std::pair{_mainLeftHud, kLeft}, std::pair{_mainRightHud, kRightSide}}) {
    // With the notch layout the columns rest 66 inwards: side -1 gives x = 66 on the left, side 1
    // gives -66 on the right. These match LayOutForNotch, so sliding back in does not undo that
    // layout. Hidden is -250 and 250.
    const float shownX = DeviceSpecific::IphoneX() ? -side * kNotchColumn.x : 0;
    const float hiddenX = side * kColumnTravel;
    Tween::KillAll(column);
    column->SetActive(true);
    // Only an entering column is placed at its starting point; a leaving one slides from wherever
    // it stands.
    if (in) PlaceAtX(column, hiddenX);
    SetAlpha(column, in ? 0 : 1);
    Tween::LocalMoveX(column, in ? shownX : hiddenX, kSlideSeconds).Ease(Ease::InOutQuad);
    FadeTo(column, in ? 1 : 0, kSlideSeconds).Ease(Ease::InOutQuad).OnComplete([this, moved = column, in] {
      moved->SetActive(in);
      _isActiveLeftRight = in;
    });
  }
}

void HudController::LayOutForNotch() {
  _mainLeftHud->SetLocalScale(kNotchColumnScale);
  _mainRightHud->SetLocalScale(kNotchColumnScale);
  PlaceAt(_mainLeftHud, kNotchColumn.x, kNotchColumn.y);
  PlaceAt(_mainRightHud, -kNotchColumn.x, kNotchColumn.y);
  PlaceAt(_btTimeShift.button, -140, 110);
  PlaceAt(_btActiveCoin.button, -290, 110);
  PlaceAt(_btPause, 0, 17);
}

void HudController::SetOutMidHud() {
  if (!_midHud.isActive || _midHud.isPlayEffect) return;
  PlayOutLeft_RightHud();
  _midHud.isPlayEffect = true;
  HudChooesDifficult::Instance->PlayOut();
  if (_hudWeeklyEvent) _hudWeeklyEvent->OutHud(false);
  // isActive stays true until the fade is over, so SetInMidHud does nothing while the block is
  // leaving.
  FadeOut(_midHud.object, kSlideSeconds, [this] {
    _midHud.isPlayEffect = false;
    _midHud.isActive = false;
  });
}

void HudController::SetInMidHud() {
  if (_midHud.isActive || _midHud.isPlayEffect) return;
  const auto& save = SaveGame::Data();
  // The counter limits this to one showing of the notice as long as it is not reset.
  if (save._notifyZezeza && countNotiZezeza == 0) {
    HudMainMenu::Instance->_notifyZezeza->SetActive(true);
    ++countNotiZezeza;
  }
  _midHud.isPlayEffect = true;
  PlayInLeft_RightHud();
  if (save._weeklyEvent._bough) Discard(_hudWeeklySaveOff);
  FadeIn(_midHud.object, kSlideSeconds, [this] { OnMidHudReturned(); });
  HudChooesDifficult::Instance->Init();
  HudChooesDifficult::Instance->PlayIn();
  if (_hudWeeklyEvent) {
    _hudWeeklyEvent->SetActive(true);
    _hudWeeklyEvent->InHud(kWidgetDelay);
  }
  if (_hudOrvaneAds) {
    _hudOrvaneAds->SetActive(true);
    _hudOrvaneAds->InHud(kWidgetDelay);
  }
}

void HudController::OnMidHudReturned() {
  _midHud.isActive = true;
  _midHud.isPlayEffect = false;
  // The run's status is removed only if it is on top, as InHudAfterGame may already have removed
  // it.
  if (GetLastScreenStatus() == ScreenStatus::_PLAYGAME) RemoveLastScreen();
  DestroyDailyInfo();
  CanStartGame(true);
}

void HudController::SetOut_Enter_Game() {
  SetOutMidHud();
  SetOut_Bottom_Left_Right();
  PlayOut_TopCenter();
}

void HudController::SetIn_Exit_Game() {
  // The top corners are included although SetOut_Enter_Game leaves them in place; SlideBar ignores
  // bars that are already shown.
  SetInMidHud();
  SetIn_Bottom_Left_Right();
  PlayIn_TopCenter();
  PlayIn_TopLeft();
  PlayIn_TopRight();
}

void HudController::SetOut_Bottom_Left_Right() {
  SetOutBottomHud();
  PlayOutLeft_RightHud();
}

void HudController::SetIn_Bottom_Left_Right() {
  SetInBottomHud();
  PlayInLeft_RightHud();
}

void HudController::CanStartGame(bool show) {
  _btStartGame->SetActive(show);
  // Hiding leaves the flag alone, so a caller such as UpdateAppear sets it itself, while showing
  // the button clears it for all.
  if (show) _startHiddenByPopup = false;
}

// A pop-up hides the start, and the mid block brings it back on its return; a dialog or a widget that came and went
// over the menu leaves the mid block where it was, so the start would stay away.
void HudController::OfferStartOnBareMenu() {
  if (!_startHiddenByPopup || !_midHud.isActive || GetLastScreenStatus() != ScreenStatus::_MAINMENU) return;
  // Passing true counts queued pop-ups as busy, so the start does not flash up between two of
  // them.
  if (SaveGame::Data().IsTutorialComplete() && CheckDoneEffecctMainMenu(true)) CanStartGame(true);
}

// True only when no run is on and nothing is moving: pages, regions, a current pop-up and the main
// menu's own effect. checkTouch adds the queue, for callers acting on a tap; UpdateAppear leaves
// it out to be able to empty the queue.
bool HudController::CheckDoneEffecctMainMenu(bool checkTouch) const {
  if ((checkTouch && !_listAppear.empty()) || _isPlayAppear || _pageIn.IsPlaying() || _pageOut.IsPlaying())
    return false;
  for (const Region* region : {&_rectTopLeft, &_rectTopRight, &_rectTopCenter, &_bottomHud, &_midHud}) {
    if (region->isPlayEffect) return false;
  }
  return !_isPlayGame && HudMainMenu::Instance->IsReadyEffect();
}

Routine HudController::WaiteEffectTelePort() {
  SetOut_Enter_Game();
  PlayOut_TopLeft();
  EffectTeleport::_this->StartEffect(_charTelePort);
  co_await Until([] { return !EffectTeleport::_this->isEffectDoing; });
  if (_typeOpenChest == TypeOpenChest::_Character_LikeFB || _typeOpenChest == TypeOpenChest::_Character_LoginFB ||
      _typeOpenChest == TypeOpenChest::_Daily_Reward) {
    _typeOpenChest = TypeOpenChest::_None;
  }
  // Checked after the wait, since a run may have begun during the teleport and the menu must not
  // slide in over it.
  if (!_isPlayGame) SetIn_Exit_Game();
}

}  // namespace vellora
