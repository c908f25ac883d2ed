/*
 * Keeps the menu button in step with the saved event: ConfigValue picks the face and writes prize
 * and time, while InHud, OutHud and BackEvent animate it. `_isPlayEffect` turns away InHud, OutHud
 * and taps during an animation, but BackEvent goes ahead regardless. An arrival also raises
 * HudManager's `IsEffectDoing`, which EndArrival lowers when the fade completes or the object is
 * destroyed. A tap runs OutHud, which loads the event screen; that screen's exit button calls
 * BackEvent.
 */
#include "game/rewards/event/hud_weekly_even.h"

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"
#include "game/rewards/event/event_prize.h"
#include "game/rewards/widgets/ends_in.h"
#include "game/rewards/widgets/side_widget.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/shops/characters/hud_avatar_character.h"
#include "game/shops/pets/hud_pet_shop.h"

namespace vellora {
namespace {

using Status = SaveGame::SpecialEvent::Status;

constexpr float kFadeIn = 0.5f, kFadeOut = 0.35f;
constexpr float kZoomIn = 0.75f, kZoomBack = 0.5f, kZoomedScale = 5;
constexpr float kLockedTextSize = 18;

SaveGame::SpecialEvent& Event() { return SaveGame::Data()._specialEvent; }

}  // namespace

void HudWeeklyEven::Bind(Binder& bind) {
  bind.Sibling(_button);
  bind.Sibling(_group);
  bind.Child("openFace", _open);
  bind.Child("closedFace", _close);
  bind.Child("lockedFace", _start);
  bind.Child("title", _strTitle);
  bind.Child("avatar", _iconChar);
  bind.Child("prizeName", _charName);
  bind.Child("time", _strTimeEnd);
  bind.Child("lockedText", _strStartEvent);
  _closedFor.Bind(bind);
  bind.Action("OnButtonClick", &HudWeeklyEven::OnButtonClick);
}

void HudWeeklyEven::OnCreated() {
  if (DeviceSpecific::IphoneX()) Owner().SetLocalPosition({0, 60, 0});
}

void HudWeeklyEven::Init(bool appear) { appear ? InHud(SideWidget::kAppearDelay) : ConfigValue(); }

void HudWeeklyEven::ConfigValue() {
  Event().IsEnable();
  const Status state = Event()._state;
  // Exactly one face is shown: ACTIVE and FREEE open it, START locks it, and whatever remains
  // counts as closed.
  const bool open = state == Status::ACTIVE || state == Status::FREEE, locked = state == Status::START;
  _open->SetActive(open);
  _start->SetActive(locked);
  _close->SetActive(!open && !locked);
  _button->SetClickable(open);
  if (open) ShowPrize();
  // A locked event returns here, so no time is computed or shown for it.
  if (locked) {
    _strStartEvent->SetFontSize(kLockedTextSize);
    return _strStartEvent->SetText("REACH INTERMEDIATE AREA IN DORI VEVEDAR TO UNLOCK THIS EVENT");
  }

  const TimeSpan remaining = Event()._timeEnd - Clock::Now();
  // While `_stateFree` is FREEE, the manager's own timer keeps its value; the label below still
  // gets the fresh span.
  if (Event()._stateFree != Status::FREEE) GameManagerConrol::Instance->_timeSpecialEvent = remaining;
  GetStringTime(remaining);
}

void HudWeeklyEven::ShowPrize() {
  const auto& remote = SaveGame::Data()._specialEventRemoteConfig;
  _strTitle->SetText(Event()._eventFromRemote && remote ? remote->_eventName : "EVENT WEEKLY TREASURE HUNT");
  const EventPrize prize = EventPrize::Current();
  _charBonus = prize.character;
  _PetBonus = prize.pet;
  // With neither prize, the name and the avatar stay as they were.
  if (_charBonus != -1) {
    _charName->SetText(Design()._FileVellora_Character._SheetCharacter[_charBonus].name);
    _iconChar->SetSprite(HudAvatarCharacter::SetSpriteAvatar(_charBonus, 0, kRoundAvatars));
  } else if (_PetBonus != -1) {
    _charName->SetText(Design()._FileVellora_Pets._SheetPets_des[_PetBonus].name);
    _iconChar->SetSprite(HudPetShop::SetSpriteAvatar(_PetBonus, kRoundAvatars));
  }
}

// A local event counts the day already begun: with 2 days and 5 hours left it shows 3 days. On
// Sunday, and in states other than ACTIVE, it passes the exact span on instead.
void HudWeeklyEven::GetStringTime(TimeSpan remaining) {
  if (Event()._state != Status::ACTIVE) return UpdateTimeCoolDown(remaining);
  if (Event()._eventFromRemote) return GetStringTimeFromRemote(remaining);
  if (Clock::TodayIs(Weekday::Sunday)) return UpdateTimeCoolDown(remaining);
  _strTimeEnd->SetText(EndsInDays(remaining.Days() + 1));
}

// Whole days only, without the extra one of the local event: 2 days and 5 hours show as 2 days.
// Below one day it changes to the exact span.
void HudWeeklyEven::GetStringTimeFromRemote(TimeSpan remaining) {
  remaining.Days() > 0 ? _strTimeEnd->SetText(EndsInDays(remaining.Days())) : UpdateTimeCoolDown(remaining);
}

void HudWeeklyEven::UpdateTimeCoolDown(TimeSpan remaining) {
  if (Event()._state == Status::ACTIVE) _strTimeEnd->SetText(EndsToday(remaining));
  if (Event()._state == Status::CLOSE) _closedFor.Show(remaining);
}

void HudWeeklyEven::BeginArrival() {
  _isPlayEffect = _arriving = true;
  HudManager::_this->IsEffectDoing = true;
  _group->SetAlpha(0);
}

void HudWeeklyEven::EndArrival() {
  // The exchange lets each arrival end once. OnDestroyed calls this as well, and without the flag
  // it would lower `IsEffectDoing` and report an appearance even when no arrival was under way.
  if (!std::exchange(_arriving, false)) return;
  _isPlayEffect = false;
  // Undoes the lock set by OutHud. It applies to every face, so OnButtonClick checks the state
  // itself.
  _button->SetClickable(true);
  // This can run during destruction, when the manager or the controller may already be gone.
  if (HudManager::_this) HudManager::_this->IsEffectDoing = false;
  if (HudController::Instance) HudController::Instance->SetDoneAppear(HudController::TypeAppear::Event_Main);
}

void HudWeeklyEven::InHud(float delay) {
  if (_isPlayEffect || !IsActiveSelf()) return;
  ConfigValue();
  BeginArrival();
  // OutHud for a play leaves the button at scale 5.
  Owner().SetLocalScale(1);
  Tween::Fade(_group, 1, kFadeIn).Delay(delay).OnComplete([this] { EndArrival(); });
}

// OutHud left the object inactive, so it is switched on first, then shrinks from scale 5 to 1 in
// 0.5 s. Unlike InHud it does not call ConfigValue, so face and prize stay as last set.
void HudWeeklyEven::BackEvent() {
  Tween::KillAll(Owner());
  SetActive(true);
  BeginArrival();
  Owner().SetLocalScale(kZoomedScale);
  Tween::Scale(Owner(), 1, kZoomBack).Ease(Ease::OutQuart);
  Tween::Fade(_group, 1, kZoomBack).Ease(Ease::OutQuart).OnComplete([this] { EndArrival(); });
}

void HudWeeklyEven::OutHud(bool playEvent) {
  if (_isPlayEffect || !IsActiveSelf()) return;
  _isPlayEffect = true;
  _group->SetAlpha(1);
  if (playEvent) {
    // The event screen is loaded as the zoom starts, so it fades in while the button grows and
    // fades away.
    HudController::Instance->LoadHudEventPlaying(0);
    Tween::Scale(Owner(), kZoomedScale, kZoomIn).Ease(Ease::OutQuart);
  }
  Tween::Fade(_group, 0, playEvent ? kZoomIn : kFadeOut)
      .Ease(playEvent ? Ease::OutQuart : Ease::OutQuad)
      .OnComplete([this] {
        _button->SetClickable(false);
        _isPlayEffect = false;
        SetActive(false);
      });
}

void HudWeeklyEven::OnButtonClick() {
  HudController& hud = *HudController::Instance;
  if (_isPlayEffect || Event()._state != Status::ACTIVE || !hud.CheckDoneEffecctMainMenu(true)) return;
  OutHud(true);
  hud.ShowAdsPopup();
}

}  // namespace vellora
