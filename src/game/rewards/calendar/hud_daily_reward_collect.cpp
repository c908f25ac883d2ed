/*
 * Shows the calendar's day on a menu button, with a ready mark while the reward is active or a
 * clock while it counts down, and opens the calendar page when pressed. ConfigValue redraws
 * everything from the save; UpdateTimeCoolDown changes only the clock.
 */
#include "game/rewards/calendar/hud_daily_reward_collect.h"

#include <fmt/format.h>

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/common/countdown_label.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {

void HudDailyRewardCollect::Bind(Binder& bind) {
  SideWidget::Bind(bind);
  bind.Child("time", timeInfo);
  bind.Child("day", _textDay);
  bind.Child("ready", _ready);
  bind.Action("OnButtonOpen", &HudDailyRewardCollect::OnButtonOpen);
}

void HudDailyRewardCollect::ConfigValue() {
  using State = SaveGame::DailyReward::State;
  const SaveGame::DailyReward& calendar = SaveGame::Data()._dailyReward;
  // _day counts from 0, so a saved 0 reads "Day 1".
  _textDay->SetText(fmt::format("Day {}", calendar._day + 1));
  _ready->SetActive(calendar._state == State::_ACTIVE);
  timeInfo->SetActive(calendar._state == State::_COUNT_DOWN);
  UpdateTimeCoolDown(calendar._nextTime - Clock::Now());
}

void HudDailyRewardCollect::UpdateTimeCoolDown(TimeSpan remaining) {
  // A time already past is shown as zero, not as a negative clock.
  timeInfo->SetText(ClockText(std::max(remaining, TimeSpan())));
}

void HudDailyRewardCollect::OnSlidOut() {
  if (SaveGame::Data()._dailyReward._state == SaveGame::DailyReward::State::_COMPLETE) Owner().Destroy();
}

void HudDailyRewardCollect::OnButtonOpen() {
  HudController& hud = *HudController::Instance;
  if (hud._canTouchShop && hud.CheckDoneEffecctMainMenu(true)) hud.LoadDailyInfo();
}

}  // namespace vellora
