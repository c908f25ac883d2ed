// The small records of the save that follow the clock. None runs by itself: the countdowns and
// the screens move them from state to state.
#pragma once

#include "engine/core/date_time.h"
#include "engine/io/members.h"
#include "game/foundation/save/save_enums.h"

namespace vellora::save {

DateTime TodayAt(int hour, int minute = 0, int second = 0);
/// Today at this hour, or tomorrow once that has passed.
DateTime NextTimeAtHour(int hour);

struct DailyQuest {
  int CurrentGroup = 0;
  int CurrentIndex = 0;
  DateTime TimeToReset;
  enumQuestState QuestState = enumQuestState::Doing;
  int CurrentDay5 = 0;
  bool hadViewReward = false;

  void InitValue();
  void SetNextTimeReset();

  VELLORA_MEMBERS(CurrentGroup, CurrentIndex, TimeToReset, QuestState, CurrentDay5, hadViewReward)
};

struct DailyBonus {
  enum class enumStateBonus { Bonus_None, Bonus_Active, Bonus_Lock, Bonus_Complete };

  enumStateBonus stateBonus = enumStateBonus::Bonus_None;
  DateTime _timeNextBonus;
  int dayBonus = 0;

  void InitValue();
  void InitBonus() { stateBonus = enumStateBonus::Bonus_Active; }
  void SetNextReward();
  /// The bonus box is switched off.
  bool IsEnable() const { return false; }

  VELLORA_MEMBERS(stateBonus, _timeNextBonus, dayBonus)
};

/// A ladder of gifts, each after a longer wait, that starts again every login day.
struct FreeGift {
  enum class Status { NONE, COOL_DOWN, COLLECT, DONE };

  DateTime _timeNext;
  Status _state = Status::NONE;
  int _count = -1;  // the step: a row of the Time sheet
  int _countOpen = 0;
  int _day = 0;  // the login day on which the ladder started
  double _value = 0;

  void SetNextCollect(bool reset);
  void ResetCollect();
  /// Starts or restarts the ladder when that is due.
  bool IsEnable();

  VELLORA_MEMBERS(_timeNext, _state, _count, _countOpen, _day, _value)
};

/// The weekly character sale.
struct WeeklyEvent {
  enum class Status { NONE, ACTIVE };

  DateTime _timeEnd;
  Status _state = Status::NONE;
  int _week = 0;  // row of the Promotion_Line sheet
  int _round = 0;
  bool _bough = false;

  bool CheckOpenEvent();
  bool IsEnable();
  /// The character on sale, or -1 when there is nothing to offer.
  int GetCharBonus() const;

  VELLORA_MEMBERS(_timeEnd, _state, _week, _round, _bough)
};

/// The pause between stars on the road.
struct StarRule {
  enum class State { NONE, COOL_DOWN };

  DateTime _timeNext;
  int _index = 0;  // pauses so far; only the binary form stores it
  State _state = State::NONE;
  bool _active = true;

  void Reset();
  void SetTime();

  VELLORA_MEMBERS(_timeNext, _state, _active)
};

/// Counts login days. A day is 24 hours since the last one was counted.
struct DayLogin {
  int _day = 1;
  DateTime _dayTime;

  DayLogin();
  void SetDayLogin();

  VELLORA_MEMBERS(_day, _dayTime)
};

}  // namespace vellora::save
