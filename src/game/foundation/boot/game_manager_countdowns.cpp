// Watches the end times in the save, feeds what remains to the widgets, and acts once when one has passed.
#include <algorithm>

#include "engine/core/clock.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/calendar/hud_daily_reward_collect.h"
#include "game/rewards/calendar/vip_day14.h"
#include "game/rewards/event/hud_event_playing.h"
#include "game/rewards/event/hud_weekly_even.h"
#include "game/rewards/widgets/hud_start_pack.h"
#include "game/rewards/widgets/hud_weekly_save_off.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/menu/hud_main_menu.h"
#include "game/shops/dialogs/dialog_offer.h"
#include "game/shops/promotions/hud_promos.h"
#include "game/shops/promotions/item_promos.h"
#include "game/shops/store/hud_shop_new.h"

namespace vellora {
namespace {

using Page = HudController::ScreenStatus;

HudController& Hud() { return *HudController::Instance; }
bool IsOnTop(Page page) { return Hud().GetLastScreenStatus() == page; }
TimeSpan TimeUntil(DateTime end) { return end - Clock::Now(); }
// Also true once the end has passed, as the days left are then not above zero.
bool SaleEndsWithinADay() { return TimeUntil(SaveGame::Data()._weeklyEvent._timeEnd).Days() <= 0; }

/// Whether the time has run out. While it has not, the countdown is ready to fire again.
bool HasRunOut(Countdown& countdown, TimeSpan remaining) {
  // Rewinding at each look with time left means that an end time moved into the future gets its
  // action again. Exactly zero left counts as run out.
  if (remaining.ticks > 0) countdown.Rewind();
  return remaining.ticks <= 0;
}

bool FiresNow(Countdown& countdown, TimeSpan remaining) {
  // The order of the two tests matters: FireOnce uses up the single shot, so it may be asked only
  // when the time is really over.
  return HasRunOut(countdown, remaining) && countdown.FireOnce();
}

/// Only while the player is looking at the menu; otherwise the menu sorts out its widgets when it returns.
template <class Widget>
void RemoveFromMenu(Ref<Widget>& widget) {
  if (!widget || !IsOnTop(Page::_MAINMENU)) return;
  // The widget is the way to its object, so the reference is cleared last. It is the caller's own
  // variable, which keeps the HUD from holding on to a destroyed widget.
  widget->Owner().Destroy();
  widget = nullptr;
}

void EndOffer(Promotion pack) {
  SaveGame::DataSaveDetailNew& data = SaveGame::Data();
  // The two flows are tested separately, since both may carry the same pack. They are closed
  // whatever screen is on top, unlike the widgets below.
  if (data._dailyFlow._typePromo == pack) data._dailyFlow.Close();
  if (data._retentionFlow._typePromo == pack) data._retentionFlow.Close();
  // Pointers to the HUD's fields, not copies, so that RemoveFromMenu clears the fields themselves.
  for (Ref<HudStartPack>* widget : {&Hud()._hudDailyFlow, &Hud()._hudRetentionFlow}) {
    if (*widget && (*widget)->_typePromo == pack) RemoveFromMenu(*widget);
  }
}

void ShowOfferTime(Promotion pack, TimeSpan remaining) {
  HudController& hud = Hud();
  for (const Ref<HudStartPack>& widget : {hud._hudDailyFlow, hud._hudRetentionFlow}) {
    if (widget && widget->_typePromo == pack) widget->UpdateTimeCoolDown(remaining);
  }
  // The dialog is shared by all packs, so both the pack it was opened for and its type have to
  // match.
  if (hud._typePromo == pack && hud.IsDialogShown() && hud._dialog->_type == Dialog::TypeDialog::Promotion) {
    hud._dialog->_dialogOffer->UpdateTimeCoolDown(remaining);
  }
  if (!HudPromos::Instance || !HudPromos::Instance->IsActive()) return;
  for (const Ref<ItemPromos>& card : HudPromos::Instance->_listPromo) {
    if (card && card->_typePromo == pack) card->UpdateTimeCoolDown(remaining);
  }
}

void SyncOfferBadge() {
  const bool isDue = SaveGame::Data()._notifyPromo;
  Object& badge = *HudMainMenu::Instance->_notify;
  // The menu's badge serves as the memory of what was last shown. While it agrees with the save
  // nothing is touched, and the shop's badge changes only together with it.
  if (badge.IsActiveSelf() == isDue) return;
  badge.SetActive(isDue);
  if (const Ref<HudShopNew> shop = Hud()._hudShop; shop && shop->IsActive()) shop->_notify->SetActive(isDue);
}

}  // namespace

void GameManagerConrol::UpdateCountdowns(float dt) {
  // What remains is worked out from the clock at every look, never by adding up frames. The pause
  // in ticking during a run therefore delays a look but does not shift an end time.
  UpdateTimeSpecialOffer(dt);
  if (_saveOff.Tick(dt)) CheckSaveOff();
  if (_starRule.Tick(dt)) CheckStarRule();
  if (_specialEvent.Tick(dt)) CheckSpecialEvent();
  if (_freePlay.Tick(dt)) CheckFreePlay();
  if (_dailyReward.Tick(dt)) CheckDailyReward();
  if (_vip.Tick(dt)) CheckVip();
}

// Offers

void GameManagerConrol::TimePromotion::Start(Promotion type, DateTime end) {
  _type = type;
  _timeEnd = end;
  // Arming makes a fresh countdown, which also forgets that an earlier offer in this entry had
  // fired.
  Start();
}

void GameManagerConrol::TimePromotion::Update(float dt) {
  if (!countdown.Tick(dt)) return;
  // Kept for GetTimeSpan, which gives this value and not a new reading, so it can be up to a
  // second old, or older if ticking has paused.
  _timeSpanSpecialOffer = TimeUntil(_timeEnd);
  // With 5 seconds left, the widgets show 5. At the first look with zero or less, the offer is
  // ended instead, and later looks change nothing on screen because the shot is spent.
  if (!HasRunOut(countdown, _timeSpanSpecialOffer)) {
    ShowOfferTime(_type, _timeSpanSpecialOffer);
  } else if (countdown.FireOnce()) {
    EndOffer(_type);
  }
}

void GameManagerConrol::InitTimePromo() {
  const SaveGame::DataSaveDetailNew& data = SaveGame::Data();
  HudMainMenu::Instance->_notify->SetActive(data._notifyPromo);
  HudMainMenu::Instance->_notifyZezeza->SetActive(data._notifyZezeza);
  // Entries are appended without a search, so this expects a list that does not hold these packs
  // yet. AddTimePromo is the call that can be repeated.
  if (data._dailyFlow.IsEnable())
    _listTimePromo.emplace_back().Start(data._dailyFlow._typePromo, data._dailyFlow._timeEnd);
  if (data._retentionFlow._state != SaveGame::RetensionFlow::Status::NONE) {
    _listTimePromo.emplace_back().Start(data._retentionFlow._typePromo, data._retentionFlow._timeEnd);
  }
}

void GameManagerConrol::AddTimePromo(Promotion type, DateTime end) {
  // A pack already listed has its entry started over with the new end time, so adding it again
  // makes no second entry.
  const auto listed = std::ranges::find(_listTimePromo, type, &TimePromotion::_type);
  (listed != _listTimePromo.end() ? *listed : _listTimePromo.emplace_back()).Start(type, end);
}

bool GameManagerConrol::HasPromo(Promotion type) const {
  return std::ranges::count(_listTimePromo, type, &TimePromotion::_type) > 0;
}

TimeSpan GameManagerConrol::GetTimeSpan(Promotion type) const {
  const auto listed = std::ranges::find(_listTimePromo, type, &TimePromotion::_type);
  return listed != _listTimePromo.end() ? listed->_timeSpanSpecialOffer : TimeSpan();
}

void GameManagerConrol::StartUpdateSpecialOffer() {
  // Every offer gets its look at the next tick, and one that is already over is ended anew.
  for (TimePromotion& offer : _listTimePromo) offer.Start();
}

void GameManagerConrol::UpdateTimeSpecialOffer(float dt) {
  for (TimePromotion& offer : _listTimePromo) offer.Update(dt);
  // The badge is compared on every call, not once a second, so it follows the save without waiting
  // for a look.
  SyncOfferBadge();
}

// The weekly sale

void GameManagerConrol::StartUpdateSaveOff() {
  // Stopping first keeps a countdown armed earlier from running on when the conditions no longer
  // hold.
  _saveOff.Stop();
  if (Clock::TodayIs(Weekday::Monday) && SaleEndsWithinADay()) _saveOff.Arm();
}

void GameManagerConrol::CheckSaveOff() {
  SaveGame::WeeklyEvent& sale = SaveGame::Data()._weeklyEvent;
  // The shot is asked for last. A sale that is past its time but still enabled does not spend it,
  // and is tested again a second later.
  if (HasRunOut(_saveOff, TimeUntil(sale._timeEnd)) && !sale.IsEnable() && _saveOff.FireOnce()) {
    RemoveFromMenu(Hud()._hudWeeklySaveOff);
  }
}

// The pause between stars

void GameManagerConrol::StartUpdateTimeStarRule() {
  _starRule.Arm();
  _starRuleCheck2 = false;
}

void GameManagerConrol::CheckStarRule() {
  SaveGame::StarRule& rule = SaveGame::Data()._starRule;
  // Only a cool-down has an end to wait for; in other states the look leaves the countdown
  // untouched.
  if (rule._state != SaveGame::StarRule::State::COOL_DOWN) return;
  if (!HasRunOut(_starRule, TimeUntil(rule._timeNext))) {
    _starRuleCheck2 = !_starRuleCheck2 && rule._timeNext.Day() < Clock::Now().Day();
    if (_starRuleCheck2) rule.Reset();
  } else if (_starRule.FireOnce()) {
    // Leaving the cool-down also makes the looks that follow return at the top, until a new one
    // begins.
    rule._state = SaveGame::StarRule::State::NONE;
    rule._active = true;
  }
}

// The treasure hunt and its free play

void GameManagerConrol::StartUpdateTimeSpecialEvent() {
  _specialEvent.Stop();
  const bool isTurnOfWeek =
      (Clock::TodayIs(Weekday::Monday) || Clock::TodayIs(Weekday::Sunday)) && SaleEndsWithinADay();
  // An event from the remote settings is watched on any day, the weekly one only on Sunday or
  // Monday with its sale near or past its end.
  if (SaveGame::Data()._specialEvent._eventFromRemote || isTurnOfWeek) RestSpecialEventTimer();
}

void GameManagerConrol::RestSpecialEventTimer() {
  _specialEvent.Arm();
  _specialEventCheck2 = false;
}

void GameManagerConrol::CheckSpecialEvent() {
  SaveGame::SpecialEvent& event = SaveGame::Data()._specialEvent;
  // A reference to the HUD's field, because RemoveFromMenu has to clear it there.
  Ref<HudWeeklyEven>& widget = Hud()._hudWeeklyEvent;
  _timeSpecialEvent = TimeUntil(event._timeEnd);
  if (widget && IsOnTop(Page::_MAINMENU)) widget->GetStringTime(_timeSpecialEvent);

  // There are three cases. With time left, the refresh below is made ready again. Over and
  // disabled, the widget is removed. Over but still enabled, the widget is configured once, and
  // the flag holds back the looks after that.
  if (!HasRunOut(_specialEvent, _timeSpecialEvent)) {
    _specialEventCheck2 = false;
  } else if (!event.IsEnable()) {
    if (_specialEvent.FireOnce()) RemoveFromMenu(widget);
  } else if (!std::exchange(_specialEventCheck2, true) && widget) {
    widget->ConfigValue();
  }
}

void GameManagerConrol::StartUpdateTimeRestSpecialEvent() { _freePlay.Arm(); }

void GameManagerConrol::CheckFreePlay() {
  SaveGame::SpecialEvent& event = SaveGame::Data()._specialEvent;
  const Ref<HudEventPlaying> screen = Hud()._hudEventPlaying;
  _timeResetSpecialEvent = TimeUntil(event._timeResetDay);
  // The time is written only while the event screen is on top, but the refresh further down
  // reaches the screen whenever it exists.
  if (screen && IsOnTop(Page::_SCREEN_EVENT)) screen->UpdateTimeCoolDown(_timeResetSpecialEvent);

  // If the reset time is later moved ahead, the next look rewinds the countdown and the free play
  // can come round again.
  if (!FiresNow(_freePlay, _timeResetSpecialEvent)) return;
  if (!event.CheckFreeOnSunday()) event.SetPlayFree();
  if (screen) screen->Config();
}

// The reward calendar and its VIP track

void GameManagerConrol::StartUpdateDailyReward() { _dailyReward.Arm(); }

void GameManagerConrol::CheckDailyReward() {
  SaveGame::DailyReward& calendar = SaveGame::Data()._dailyReward;
  const Ref<HudDailyRewardCollect> button = Hud()._hudDailyRewardCollect;
  _timeSpanDailyReward = TimeUntil(calendar._nextTime);
  // The button is told the time before any early return, so it is updated at every look, finished
  // calendar or not.
  if (button) button->UpdateTimeCoolDown(_timeSpanDailyReward);

  // A finished calendar stays finished, or its last day could be collected again and again.
  if (!FiresNow(_dailyReward, _timeSpanDailyReward) || calendar._state == SaveGame::DailyReward::State::_COMPLETE)
    return;
  // The state changes before the button is configured and the save is requested, so both come
  // after the new value.
  calendar._state = SaveGame::DailyReward::State::_ACTIVE;
  if (button && IsOnTop(Page::_MAINMENU)) button->ConfigValue();
  SaveGame::_this->StoreSoon();
}

void GameManagerConrol::StartUpdateVip14() { _vip.Arm(); }

void GameManagerConrol::CheckVip() {
  SaveGame::DailyReward& calendar = SaveGame::Data()._dailyReward;
  const Ref<VipDay14> button = Hud()._vip14;
  // The VIP track has its own end time and state in the calendar's record, so it can open at
  // another moment than the daily reward.
  _timeSpanVip14 = TimeUntil(calendar._nextTimeVip);
  if (button && button->IsActive()) button->UpdateTime(_timeSpanVip14);

  // From here on things happen once per end time; the button is configured even if it is inactive
  // or another screen is on top.
  if (!FiresNow(_vip, _timeSpanVip14)) return;
  calendar._stateVip14 = SaveGame::DailyReward::State::_ACTIVE;
  if (button) button->Config();
  SaveGame::_this->StoreSoon();
}

}  // namespace vellora
