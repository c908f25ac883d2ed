/*
 * Shows the saved VIP state on the backpack button and slides the button in and out of view.
 * Config derives the whole look from one flag, and both SetActive and PlayIn go through it; the
 * countdown text comes separately through UpdateTime. A press opens the VIP reward.
 */
#include "game/rewards/calendar/vip_day14.h"

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/ui/motion.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/common/countdown_label.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {
namespace {

using State = SaveGame::DailyReward::State;

constexpr float kX = 280, kShownY = 28, kHiddenY = 130;
constexpr float kSlide = 0.5f;
const Colour kReadyColour{1, 0.92156863f, 0.015686275f, 1};
const Colour kWaitingColour{0.5f, 0.5f, 0.5f, 1};

State VipState() { return SaveGame::Data()._dailyReward._stateVip14; }

}  // namespace

void VipDay14::Bind(Binder& bind) {
  bind.Child("backpack", _button);
  bind.Child("icon", _icon);
  bind.Child("base", _base);
  bind.Child("time", _time);
  bind.Child("glow", _glow);
  bind.RequiredField("lockedPicture", _backPackLock);
  bind.RequiredField("readyPicture", _backPackActive);
  bind.Action("OnButton", &VipDay14::OnButton);
}

void VipDay14::SetActive(bool active) {
  OfferButton(*_button, active);
  if (active) PlaceAt(_button->Owner(), kX, kShownY);
  Config();
}

void VipDay14::Config() {
  const bool ready = VipState() == State::_ACTIVE;
  // Any state but active or counting down leaves the button as it was last drawn.
  if (!ready && VipState() != State::_COUNT_DOWN) return;
  _time->SetActive(!ready);
  _icon->SetSprite(ready ? _backPackActive : _backPackLock);
  _base->SetTint(ready ? kReadyColour : kWaitingColour);
  _base->Owner().Require<ui::Motion>().SetEnabled(ready);
  _button->SetClickable(ready);
  _glow->SetActive(ready);
}

void VipDay14::UpdateTime(TimeSpan remaining) { _time->SetText(ClockText(remaining)); }

void VipDay14::PlayIn() {
  Config();
  _button->SetActive(true);
  // The start is set each time, so the slide covers the full way from 130 to 28 wherever the last
  // one stopped.
  PlaceAt(_button->Owner(), kX, kHiddenY);
  Tween::LocalMoveY(_button, kShownY, kSlide).Ease(Ease::OutQuart).OnComplete([this] { _button->SetClickable(true); });
}

void VipDay14::PlayOut() {
  PlaceAt(_button->Owner(), kX, kShownY);
  // The button is withdrawn only when the slide ends, so that it stays in view on its way out.
  Tween::LocalMoveY(_button, kHiddenY, kSlide).Ease(Ease::OutQuart).OnComplete([this] { SetActive(false); });
}

void VipDay14::OnButton() {
  HudController& hud = *HudController::Instance;
  // The state is checked again on the press, so nothing opens unless the reward is active.
  if (hud.CheckDoneEffecctMainMenu(true) && VipState() == State::_ACTIVE)
    hud.LoadOpenReward(HudController::TypeOpenChest::_Vip);
}

}  // namespace vellora
