/*
 * Runs the timed parts of the save: daily quest, bonus, free gifts, weekly sale, star pauses and
 * login days. Due times are computed from Clock::Now(), with waits from the design sheets or the
 * constants below. Some methods also read or change the shared save through SaveGame::Data().
 * DayLogin::SetDayLogin() has to advance the login day before FreeGift::IsEnable() can restart the
 * gifts for it.
 */
#include "game/foundation/save/timed_records.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/count_up.h"
#include "game/foundation/save/save_game.h"

namespace vellora::save {
namespace {

constexpr int kDailyQuestResetHour = 14;
constexpr int kRunsBeforeFreeGift = 2;
constexpr int kRunsBeforeSale = 5;
constexpr int kSaleDays = 6;
constexpr int kFirstStarPauseMinutes = 2;
constexpr int kStarPauseMinutes = 5;

const auto& GiftSteps() { return Design()._FileVellora_FreeGift._SheetTime; }
const auto& SaleWeeks() { return Design()._FileVellora_WeeklySaleOff._SheetPromotion_Line; }

}  // namespace

DateTime TodayAt(int hour, int minute, int second) {
  const DateTime now = Clock::Now();
  return {now.Year(), now.Month(), now.Day(), hour, minute, second};
}

DateTime NextTimeAtHour(int hour) {
  const DateTime today = TodayAt(hour);
  // At 15:00 the next 14:00 is tomorrow's, at 13:00 it is today's; exactly on the hour it is still
  // today's.
  return Clock::Now() > today ? today.AddDays(1) : today;
}

void DailyQuest::InitValue() {
  *this = {};
  QuestState = enumQuestState::None;
  SetNextTimeReset();
}

void DailyQuest::SetNextTimeReset() {
  TimeToReset = NextTimeAtHour(kDailyQuestResetHour);
  hadViewReward = false;
}

void DailyBonus::InitValue() { *this = {._timeNextBonus = Clock::Now()}; }

void DailyBonus::SetNextReward() {
  _timeNextBonus = Clock::Now().AddHours(Design()._FileVellora_BonusBox._SheetBonus_Box[0].time);
  stateBonus = enumStateBonus::Bonus_Lock;
  CountUp(dayBonus);
}

void FreeGift::SetNextCollect(bool reset) {
  _count = reset ? 0 : _count + 1;
  // With three steps, counts 0, 1 and 2 each set a wait, and the advance to 3 ends the round. _day
  // keeps its value, so IsEnable() starts over once the login day passes it.
  if (_count >= GiftSteps().totalData) {
    _state = Status::DONE;
    _count = 0;
    return;
  }
  _day = SaveGame::Data()._dayLogin._day;
  _timeNext = Clock::Now().AddMinutes(GiftSteps()[_count].minutes);
  // The very first gift needs no wait.
  _state = _countOpen == 0 ? Status::COLLECT : Status::COOL_DOWN;
}

// Unlike SetNextCollect(true), this waits even when no gift was opened yet, and it leaves _day
// alone.
void FreeGift::ResetCollect() {
  _count = 0;
  _timeNext = Clock::Now().AddMinutes(GiftSteps()[0].minutes);
  _state = Status::COOL_DOWN;
}

bool FreeGift::IsEnable() {
  const DataSaveDetailNew& data = SaveGame::Data();
  // Asking can start a round: first after the tutorial and two runs, later whenever the login day
  // has passed _day, even in mid-round. SetNextCollect() then stores the new day, which prevents a
  // restart on every call.
  const bool startsNow = _state == Status::NONE ? data.IsTutorialComplete() && data._countPlay >= kRunsBeforeFreeGift
                                                : data._dayLogin._day > _day;
  if (startsNow) SetNextCollect(true);
  return startsNow || _state == Status::COOL_DOWN || _state == Status::COLLECT;
}

bool WeeklyEvent::CheckOpenEvent() {
  const DateTime now = Clock::Now();
  for (int week = 0; week < SaleWeeks().totalData; ++week) {
    const auto& row = SaleWeeks()[week];
    const DateTime start(row.year, row.month, row.day);
    const DateTime end = start.AddDays(kSaleDays);
    // Both ends count as open and the first matching row wins; _week and _timeEnd change only on a
    // match.
    if (now < start || now > end) continue;
    _week = week;
    _timeEnd = end;
    return true;
  }
  return false;
}

bool WeeklyEvent::IsEnable() {
  if (_bough || !CheckOpenEvent()) return false;
  const DataSaveDetailNew& data = SaveGame::Data();
  if (!data.IsTutorialComplete() || data._countPlay < kRunsBeforeSale) return false;
  _state = Status::ACTIVE;
  return true;
}

int WeeklyEvent::GetCharBonus() const {
  const DataSaveDetailNew& data = SaveGame::Data();
  if (data._weeklyEvent._bough || SaleWeeks().totalData <= 0) return -1;
  const int character = SaleWeeks()[_week].character_id;
  return data.listCharacterShop.at(character).IsOwned() ? -1 : character;
}

void StarRule::Reset() {
  _index = 0;
  _state = State::NONE;
  _active = true;
}

void StarRule::SetTime() {
  _active = false;
  // The wait is picked before _index is counted up, so the first pause after Reset() lasts 2
  // minutes and the next 5.
  _timeNext = Clock::Now().AddMinutes(_index == 0 ? kFirstStarPauseMinutes : kStarPauseMinutes);
  CountUp(_index);
  _state = State::COOL_DOWN;
}

DayLogin::DayLogin() : _dayTime(Clock::Now()) {}

void DayLogin::SetDayLogin() {
  const DateTime now = Clock::Now();
  // A clock set back gives no positive span, so nothing happens; an absence of several days counts
  // as one login day.
  if ((now - _dayTime).Days() <= 0) return;
  CountUp(_day);
  _dayTime = now;

  DataSaveDetailNew& data = SaveGame::Data();
  data._numAdsShowInDay = 0;
  if (!data.IsTutorialComplete()) return;
  const auto& chests = Design()._FileVellora_ChestInGame;
  // The row stops at the sheet's last one: with 7 rows, 6 stays 6.
  data._dayCollectChest = std::min(data._dayCollectChest + 1, chests._Sheetfeet_spawn.totalData - 1);
  data._chestCollectInDay = 0;
  data._numRunCollectChest = chests._Sheetparam[0].play_time_to_spawn_chest;
}

}  // namespace vellora::save
