/*
 * Draws one day of the quest board by comparing its index with the saved one: earlier days are
 * checked, later ones locked, and an open today carries a ring that fills towards the reset.
 * ConfigValue starts the routine that refreshes the ring every second.
 */
#include "game/rewards/daily/reward_interface.h"

#include <fmt/format.h>

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/daily/hud_daily_info.h"

namespace vellora {
namespace {

constexpr int kFifthDay = 4;
constexpr float kLaterDayAlpha = 0.3f;
constexpr double kMinutesInDay = 1440;

}  // namespace

void RewardInterface::Bind(Binder& bind) {
  bind.Child("day", _strDay);
  bind.Child("fifthDay", _imgToDay5);
  bind.Child("today", _imgToDay);
  bind.Child("description", _strDecs);
  bind.Child("check", _check);
  bind.Child("lock", _iconBoard);
  bind.Child("icon", _icon);
  bind.Child("ring", _coolDown);
}

void RewardInterface::ConfigValue(int day) {
  const SaveGame::DailyQuest& quest = SaveGame::Data().dailyQuest;
  const bool fifth = day == kFifthDay, today = day == quest.CurrentIndex, later = day > quest.CurrentIndex;
  // With CurrentIndex at 2, days 0 and 1 are checked and 3 and 4 are later; day 2 has the ring
  // until its quest is complete, then a check.
  const bool open = today && quest.QuestState != SaveGame::enumQuestState::Complete;

  _strDay->SetText(fmt::format("Day {}", day + 1));
  _strDay->SetActive(!today && !(later && fifth));
  _imgToDay5->SetActive(fifth);
  _imgToDay->SetActive(today && !fifth);
  _strDecs->SetActive(!fifth);
  _check->SetActive(!later && !open);
  _coolDown->SetActive(open);
  // The ring's loop has no end of its own, so the one from an earlier call is stopped before
  // another may start.
  StopAllRoutines();
  if (open) Start(UpdateTimeCoolDown());
  if (fifth) return;

  if (later) _icon->SetTint(WithAlpha(kWhite, kLaterDayAlpha));
  _iconBoard->SetSprite(later ? HudDailyInfo::Instance->_iconLock : HudDailyInfo::Instance->_iconActive);
}

Routine RewardInterface::UpdateTimeCoolDown() {
  for (;;) {
    UpdatePercentTime((SaveGame::Data().dailyQuest.TimeToReset - Clock::Now()).TotalMinutes());
    co_await RealSeconds(1);
  }
}

void RewardInterface::UpdatePercentTime(double minutesLeft) {
  // With 360 of the 1440 minutes left the ring stands at 1 - 0.25 = 0.75; a day or more left gives
  // 0, and an overdue reset gives 1.
  _coolDown->SetFill(1 - Clamp01(static_cast<float>(minutesLeft / kMinutesInDay)));
}

}  // namespace vellora
