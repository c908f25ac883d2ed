/*
 * Draws the welcome bonus from its saved state: waiting with a countdown, ready with a blinking
 * hint, or complete. ConfigValue is the one full redraw; it clears the old countdown and blink,
 * shows the day and starts whichever of the two the state needs. The countdown runs Tick, which at
 * zero marks the bonus active and calls ConfigValue again.
 */
#include "game/rewards/daily/hud_daily_bonus.h"

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/countdown_label.h"

namespace vellora {
namespace {

using State = SaveGame::DailyBonus::enumStateBonus;

struct Prize {
  const char* name;
  float scale;
};
constexpr Prize kPrizes[] = {{"A Chest of Coins", 1}, {"A Mystical Zezeza", 1}, {"A Chest of Stars", 0.6f}};

constexpr float kWaitingSize = 16, kReadySize = 26;
constexpr float kBlink = 0.5f, kBlinkAlpha = 0.3f;

SaveGame::DailyBonus& Bonus() { return SaveGame::Data().dailyBonus; }

}  // namespace

void HudDailyBonus::Bind(Binder& bind) {
  SideWidget::Bind(bind);
  bind.Child("prize", topInfo);
  bind.Child("hint", bottomInfo);
  bind.Child("time", timeInfo);
  bind.Child("icon", icon);
  bind.Child("sparkles", _partical);
  bind.Children("days", _days);
  bind.Children("checks", _checks);
  bind.RequiredField("prizePictures", _prizes);
  bind.RequiredField("pastDayPicture", dayLock);
  bind.RequiredField("openDayPicture", dayActive);
  bind.Action("OnButtonOpen", &HudDailyBonus::OnButtonOpen);
}

void HudDailyBonus::ConfigValue() {
  _timeCount = Bonus()._timeNextBonus - Clock::Now();
  // A wait that has already run out by this redraw becomes active at once, without a countdown.
  if (Bonus().stateBonus == State::Bonus_Lock && _timeCount <= TimeSpan()) Bonus().stateBonus = State::Bonus_Active;
  const bool waiting = Bonus().stateBonus == State::Bonus_Lock, ready = Bonus().stateBonus == State::Bonus_Active;

  StopTimers();
  ShowDay(Bonus().dayBonus);
  icon->SetTint({Vec3(waiting ? 0.5f : 1), 1});
  _partical->SetActive(!waiting);
  _button->SetClickable(ready);
  if (!waiting && !ready) return;

  bottomInfo->SetText(ready ? "Collect Now!" : "check back in");
  bottomInfo->SetFontSize(ready ? kReadySize : kWaitingSize);
  // The blink moves the alpha between 1 and 0.3 and may have been stopped anywhere between, so it
  // is put back first.
  bottomInfo->SetAlpha(1);
  timeInfo->SetActive(waiting);
  if (ready) Tween::Fade(bottomInfo, kBlinkAlpha, kBlink).Loops(Tween::kForever, LoopKind::Yoyo);
  if (waiting) StartCountdown([this] { return Tick(); });
}

void HudDailyBonus::ShowDay(int day) const {
  // With day at 1, the first day is past and checked and the later ones are open. at() throws if
  // there are fewer checks than days.
  for (int i = 0; i < std::ssize(_days); ++i) {
    _days[i]->SetSprite(i < day ? dayLock : dayActive);
    _checks.at(i)->SetActive(i < day);
  }
  // The last check follows the saved state and not the day, overriding what the loop gave it.
  _checks.back()->SetActive(Bonus().stateBonus == State::Bonus_Complete);
  if (day < 0 || day >= std::ssize(kPrizes)) return;
  topInfo->SetText(kPrizes[day].name);
  icon->SetSprite(_prizes.at(day));
  icon->Owner().SetLocalScale(kPrizes[day].scale);
}

bool HudDailyBonus::Tick() {
  if (_timeCount <= TimeSpan()) {
    // The count can reach zero a little before the saved time does, so the state is set here
    // first; ConfigValue then takes the ready branch and starts no new countdown.
    Bonus().stateBonus = State::Bonus_Active;
    ConfigValue();
    return false;
  }
  timeInfo->SetText(ClockText(_timeCount));
  // Takes a second off its own count without reading the clock, so it keeps time only when called
  // once a second.
  _timeCount = _timeCount - TimeSpan::FromSeconds(1);
  return true;
}

void HudDailyBonus::StopTimers() const {
  StopCountdown();
  Tween::KillAll(bottomInfo);
}

void HudDailyBonus::OnSlidOut() {
  if (Bonus().stateBonus == State::Bonus_Complete) StopTimers();
}

void HudDailyBonus::OnButtonOpen() {
  if (CanBePressed()) CharacterSoundPlay::_this->PlaySoundButton();
}

}  // namespace vellora
