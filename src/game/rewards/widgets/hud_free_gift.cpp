/*
 * Shows the timed gift either as a cooldown or as a reward to collect, with the save's _freeGift
 * as the shared state that decides which. ConfigValue redraws the widget from that state and
 * starts or stops the countdown. Tick runs the countdown and hands over to BecomeCollectable,
 * which changes the state and redraws. A tap asks for a video, or goes straight to CompleteViewAds
 * for a premium player.
 */
#include "game/rewards/widgets/hud_free_gift.h"

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/countdown_label.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/analytics/firebase_analytics.h"

namespace vellora {
namespace {

using Status = SaveGame::FreeGift::Status;

SaveGame::FreeGift& Gift() { return SaveGame::Data()._freeGift; }

}  // namespace

void HudFreeGift::Bind(Binder& bind) {
  SideWidget::Bind(bind);
  bind.Child("openNow", _rectOpenNow);
  bind.Child("backIn", _rectBackIn);
  bind.Child("time", _timeBack);
  bind.Child("title", _title);
  bind.Child("picture", _chest);
  bind.Child("sparkles", _partical);
  bind.Child("coins", _rectCoin);
  bind.Child("coinIcon", _iconCoin);
  bind.Child("coinValue", _valueCoin);
  bind.Child("stars", _rectStar);
  bind.Child("starIcon", _iconStar);
  bind.Child("starValue", _valueStar);
  bind.RequiredField("coinPicture", _freeCoin);
  bind.RequiredField("starPicture", _freeGift);
  bind.Field("valueColour", _color);
  bind.Action("OnButtonOpen", &HudFreeGift::OnButtonOpen);
}

void HudFreeGift::ConfigValue() {
  _timeCoolDown = Gift()._state == Status::COOL_DOWN ? Gift()._timeNext - Clock::Now() : TimeSpan();
  // A cooldown that has already run out is made collectable here. BecomeCollectable calls back
  // into this method, but the state is COLLECT by then, so the second pass goes on to draw.
  if (Gift()._state == Status::COOL_DOWN && _timeCoolDown <= TimeSpan()) return BecomeCollectable();

  const bool waiting = Gift()._state == Status::COOL_DOWN, ready = Gift()._state == Status::COLLECT;
  ShowGift();
  Dim(waiting);
  _title->SetText(ready ? "Playing Bonus" : "Next Bonus");
  _rectBackIn->SetActive(waiting);
  _rectOpenNow->SetActive(ready);
  _button->SetClickable(ready);
  waiting ? StartCountdown([this] { return Tick(); }) : StopCountdown();
}

void HudFreeGift::ShowGift() {
  const auto& ladder = Design()._FileVellora_FreeGift._SheetTime;
  // A count outside the ladder starts it again: with 5 steps, a count of 5 becomes 0.
  if (Gift()._count < 0 || Gift()._count >= ladder.totalData) Gift()._count = 0;
  const auto& step = ladder[Gift()._count];
  Gift()._value = step.value;

  const bool coins = step.reward_type == 0;
  _chest->SetSprite(coins ? _freeCoin : _freeGift);
  _rectCoin->SetActive(coins);
  _rectStar->SetActive(!coins);
  (coins ? _valueCoin : _valueStar)->SetText(FormatN0(step.value));
}

// The chest is darkened through its colour, while the icons and values fade through their alpha.
void HudFreeGift::Dim(bool dimmed) const {
  const float strength = dimmed ? 0.5f : 1;
  _chest->SetTint({Vec3(strength), 1});
  for (const auto& icon : {_iconCoin, _iconStar}) icon->SetTint(WithAlpha(kWhite, strength));
  for (const auto& value : {_valueCoin, _valueStar}) value->SetTint(WithAlpha(_color, strength));
  _partical->SetActive(!dimmed);
}

bool HudFreeGift::Tick() {
  if (Gift()._state != Status::COOL_DOWN) return false;
  // Counts down its own copy, one second a call; the next ConfigValue measures it afresh against
  // the clock.
  _timeCoolDown = _timeCoolDown - TimeSpan::FromSeconds(1);
  if (_timeCoolDown <= TimeSpan()) {
    BecomeCollectable();
    return false;
  }
  const bool hoursLeft = _timeCoolDown >= TimeSpan::FromHours(1);
  _timeBack->SetText(hoursLeft ? ClockText(_timeCoolDown)
                               : FormatText("{0:D2}:{1:D2}", _timeCoolDown.Minutes(), _timeCoolDown.Seconds()));
  return true;
}

void HudFreeGift::BecomeCollectable() {
  Gift()._state = Status::COLLECT;
  Firebase_Analytics::Analytics_video_ads_free_gift_init();
  ConfigValue();
}

void HudFreeGift::OnButtonOpen() {
  if (!CanBePressed() || Gift()._state != Status::COLLECT) return;
  CharacterSoundPlay::_this->PlaySoundButton();
  // Stays off while the video is pending, so a second tap cannot ask for another; CancelViewAds
  // turns it on again.
  _button->SetClickable(false);
  Firebase_Analytics::Analytics_video_ads_free_gift_click();
  SaveGame::Data().isPremium ? CompleteViewAds()
                             : HudController::Instance->ShowVideoAds(HudController::TypeAds::FreeGift);
}

void HudFreeGift::CompleteViewAds() {
  HudController::Instance->LoadOpenReward(HudController::TypeOpenChest::_Free_Gift);
}
void HudFreeGift::CancelViewAds() { _button->SetClickable(true); }

}  // namespace vellora
