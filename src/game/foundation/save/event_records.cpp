/*
 * Decides which special event is running and keeps the countdown of the daily reward.
 * SpecialEvent::IsEnable drives the event: a remote event that is on now takes precedence, and
 * otherwise the weekly event runs, closed on Mondays and free on Sundays. Its helpers both test
 * and change _state, _stateFree, _week and _timeEnd, so the order of the calls matters. The remote
 * config lives in the save data, outside the event itself.
 */
#include "game/foundation/save/event_records.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/save/count_up.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/date_text.h"
#include "game/services/remote/remote_settings.h"

namespace vellora::save {
namespace {

constexpr int kHoursBetweenFreePlays = 4;

// The values of SpecialEvent::_syncNewContent.
constexpr int kNoNewWeeks = 0;
constexpr int kNewWeeksWaiting = 1;
constexpr int kPlayingNewWeeks = 2;

int EventWeekCount() { return Design()._FileVellora_WeeklyTreasureHunt._SheetEvent_Line.totalData; }

std::vector<SpecialEventRemoteConfig> AnnouncedEvents() {
  const std::string text = RemoteSettings::GetString(RemoteConfigConstant::special_event_config_new);
  try {
    if (!text.empty()) {
      auto events = JsonRecord::Decode<ArrSpecialEventConfig>(text)._eventConfig;
      if (!events.empty()) return events;
    }
  } catch (const JsonError& error) {
    // An unreadable text counts as none.
    Log::Warning("The remote special events are unreadable: {}", error.what());
  }
  // Stands in when the remote text is empty, unreadable or lists no events. It carries the current
  // version code, so only its dates can rule it out.
  return {{"Springtime event", "04-03-2019", "04-04-2019", 38, -1, SaveGame::Current_Version_Code}};
}

DateTime NextRewardReset() {
  const int hour = GameDesignParam::Instance->daily_reward_time_reset;
  return NextTimeAtHour(hour >= 0 && hour < 24 ? hour : GameDesignParam::kDefaultResetHour);
}

}  // namespace

SpecialEvent::SpecialEvent() : _timeEnd(Clock::Now()) {}

bool SpecialEvent::IsEnable() {
  const DataSaveDetailNew& data = SaveGame::Data();
  const int runsNeeded = RemoteSettings::GetInt(RemoteConfigConstant::time_run_enable_event);
  if (!data.IsTutorialComplete() || data._countPlay < runsNeeded) {
    _state = Status::NONE;
    return false;
  }

  if (CheckRemoteConfig()) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): it answers true only with a config stored.
    StartNewEventFromRemote(data._specialEventRemoteConfig.value());
  } else {
    _eventFromRemote = false;
    // Comes before the Monday return because it also ends Sunday's free play, which would
    // otherwise last through Monday.
    const bool isFreeDay = CheckFreeOnSunday();
    if (CheckEventInClose()) {
      _state = Status::CLOSE;
      return true;
    }
    // Either of these moves on to the next week, so only one may run.
    if (_state == Status::NONE || (_state == Status::CLOSE && !isFreeDay)) {
      StartNewEvent();
    } else {
      // Must run before CheckOpenEvent, which overwrites the _timeEnd that shows whether the week
      // has passed.
      CheckPassWeek();
    }
    CheckOpenEvent();
    // Comes last, since StartNewEvent resets _stateFree to ACTIVE.
    if (isFreeDay) _stateFree = Status::FREEE;
  }
  CheckOutOfRange();
  _state = Status::ACTIVE;
  return true;
}

bool SpecialEvent::CheckRemoteConfig() {
  auto& stored = SaveGame::Data()._specialEventRemoteConfig;
  const DateTime now = Clock::Now();
  for (const SpecialEventRemoteConfig& config : AnnouncedEvents()) {
    const auto start = ParseNumericDate(config._dateStart);
    const auto end = ParseNumericDate(config._dateEnd);
    if (!start || !end) return false;
    // The start belongs to the event and the end does not. An event that needs a newer version is
    // passed over.
    if (config._versionCode > SaveGame::Current_Version_Code || now < *start || now >= *end) continue;

    if (stored) {
      // Refreshes the config without StartNewRemoteEvent, which would reset the free play on every
      // check.
      stored = config;
    } else {
      StartNewRemoteEvent(config);
    }
    return true;
  }
  // Only the end of a remote event touches the free play; otherwise an unused one would be lost here.
  if (stored) _stateFree = Status::FREEE;
  stored.reset();
  return false;
}

// Moves to the next week, or first through weeks added to the sheet. Say the last wrap left
// _weekEnd at 10, the sheet now has 12 weeks and week 4 is on. With new weeks waiting, this call
// stores 4 in _weekBreak and plays week 10; the next plays 11; the one after reaches 12, returns
// to week 4, sets _weekEnd to 12 and counts a round.
void SpecialEvent::StartNewEvent() {
  if (_syncNewContent == kNewWeeksWaiting) {
    _weekBreak = _week;
    _syncNewContent = kPlayingNewWeeks;
    _week = _weekEnd;
  } else if (CountUp(_week) >= EventWeekCount()) {
    _weekEnd = EventWeekCount();
    _week = 0;
    if (_syncNewContent == kPlayingNewWeeks) {
      _week = _weekBreak;
      _syncNewContent = kNoNewWeeks;
    }
    CountUp(_round);
  }
  SetPlayFree();
}

void SpecialEvent::StartNewEventFromRemote(const SpecialEventRemoteConfig& config) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a config is taken only once both its dates are read.
  _timeEnd = ParseNumericDate(config._dateEnd).value();
  _eventFromRemote = true;
  if (GameManagerConrol::Instance) GameManagerConrol::Instance->RestSpecialEventTimer();
}

void SpecialEvent::StartNewRemoteEvent(const SpecialEventRemoteConfig& config) {
  SaveGame::Data()._specialEventRemoteConfig = config;
  _state = Status::ACTIVE;
  SetPlayFree();
}

bool SpecialEvent::IsInRemoteSpecialEvent() const {
  return _eventFromRemote && SaveGame::Data()._specialEventRemoteConfig.has_value();
}

bool SpecialEvent::CheckRemoteInClose(const SpecialEventRemoteConfig& config) const {
  const auto start = ParseNumericDate(config._dateStart);
  const auto end = ParseNumericDate(config._dateEnd);
  return !start || !end || Clock::Now() > *end || Clock::Now() < *start;
}

void SpecialEvent::SetTimeEndEvent() {
  const DateTime today = TodayAt(0);
  // Adding 7 keeps the remainder from going negative: Wednesday gives (7 - 2) % 7 = 5 days. Monday
  // gives 0, but both callers return early on Mondays.
  const int daysToMonday = (7 + static_cast<int>(Weekday::Monday) - static_cast<int>(today.DayOfWeek())) % 7;
  _timeEnd = today.AddDays(daysToMonday);
}

// Moves on by one week, however many have gone by, and does not wrap; IsEnable calls
// CheckOutOfRange afterwards for that.
void SpecialEvent::CheckPassWeek() {
  if (_week < 0 || Clock::TodayIs(Weekday::Monday) || Clock::Now() <= _timeEnd) return;
  CountUp(_week);
  SetTimeEndEvent();
}

bool SpecialEvent::CheckFreeOnSunday() {
  if (Clock::TodayIs(Weekday::Sunday)) return true;
  if (_stateFree == Status::FREEE) _stateFree = Status::CLOSE;
  return false;
}

bool SpecialEvent::CheckOpenEvent() {
  if (Clock::TodayIs(Weekday::Monday)) return false;
  SetTimeEndEvent();
  return true;
}

bool SpecialEvent::CheckEventInClose() {
  if (!Clock::TodayIs(Weekday::Monday)) return false;
  _timeEnd = TodayAt(0).AddDays(1);
  return true;
}

void SpecialEvent::CheckOutOfRange() {
  if (_week < 0 || _week >= EventWeekCount()) _week = 0;
}

void SpecialEvent::SetPlayFree() {
  _numPlay = 0;
  _stateFree = Status::ACTIVE;
}

void SpecialEvent::SetNextPlayFree() {
  _timeResetDay = Clock::Now().AddHours(kHoursBetweenFreePlays);
  _stateFree = Status::CLOSE;
}

bool DailyReward::IsEnable() {
  const DataSaveDetailNew& data = SaveGame::Data();
  if (_state == State::_NONE && data.IsTutorialComplete() && data._countPlay > 0) _state = State::_ACTIVE;
  return _state == State::_ACTIVE || _state == State::_COUNT_DOWN;
}

void DailyReward::SetNextTimeReset() {
  _nextTime = NextRewardReset();
  _state = State::_COUNT_DOWN;
  const int dayCount = Design()._FileVellora_30DayReward._SheetDay.totalData;
  // _day counts from 0. With 30 rows, going from 28 to 29 keeps the countdown, while going from 29
  // to 30 completes the calendar and puts _day back on the last row, 29.
  if (CountUp(_day) < dayCount) return;
  _state = State::_COMPLETE;
  _day = dayCount - 1;
}

void DailyReward::SetNextTimeVip14() {
  _nextTimeVip = NextRewardReset();
  _stateVip14 = State::_COUNT_DOWN;
}

}  // namespace vellora::save
