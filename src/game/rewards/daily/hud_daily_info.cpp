/*
 * Fills the board of quest days and slides it in and out. Creation publishes the page through
 * Instance and goes on to InHud, where Init hides the board, bars the start of a game and fills
 * the days before the slide begins. OutHud slides the board away and allows a game again once the
 * slide time is over.
 */
#include "game/rewards/daily/hud_daily_info.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"
#include "game/foundation/util/device_specific.h"
#include "game/rewards/calendar/board_slide.h"
#include "game/rewards/daily/reward_interface.h"
#include "game/run/camera/camera_control.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {

void HudDailyInfo::Bind(Binder& bind) {
  bind.Sibling(_canvasGroup);
  bind.Child("board", _board);
  bind.Children("days", _listDay);
  bind.RequiredField("lockedPicture", _iconLock);
  bind.RequiredField("reachedPicture", _iconActive);
  bind.Action("OnButtonExit", &HudDailyInfo::OnButtonExit);
}

void HudDailyInfo::OnCreated() {
  constexpr float kNotchScale = 0.95f;
  // Must come before InHud, since the day cells read their lock pictures through Instance while
  // they are filled.
  Instance = this;
  InHud();
  if (DeviceSpecific::IphoneX()) Owner().SetLocalScale(kNotchScale);
}

void HudDailyInfo::Init() {
  _board->SetAlpha(0);
  _canvasGroup->SetAlpha(0);
  _board->SetInteractable(false);
  HudController::Instance->CanStartGame(false);
  for (int day = 0; day < std::ssize(_listDay); ++day) _listDay[day]->ConfigValue(day);
}

void HudDailyInfo::InHud() {
  Init();
  SlideBoardIn(*_canvasGroup, *_board);
}

void HudDailyInfo::OutHud() {
  CameraControl::_this->DisableBlurCamera();
  SlideBoardOut(*_canvasGroup, *_board);
  After(kBoardSlideSeconds, [] { HudController::Instance->CanStartGame(true); });
}

void HudDailyInfo::OnButtonExit() {
  CharacterSoundPlay::_this->PlaySoundButton();
  OutHud();
}

}  // namespace vellora
