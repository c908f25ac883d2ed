// The save's records of the treasure hunt, the reward calendar and the special offer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/io/members.h"

namespace vellora::save {

/// An event announced by the remote settings. Its dates are "dd-MM-yyyy".
struct SpecialEventRemoteConfig {
  std::string _eventName;
  std::string _dateStart;
  std::string _dateEnd;
  int _charId = 0;  // -1 for none
  int _petId = 0;   // -1 for none
  int _versionCode = 0;

  VELLORA_MEMBERS(_eventName, _dateStart, _dateEnd, _charId, _petId, _versionCode)
};

struct ArrSpecialEventConfig {
  std::vector<SpecialEventRemoteConfig> _eventConfig;

  VELLORA_MEMBERS(_eventConfig)
};

/// The weekly treasure hunt: closed on Monday, open from Tuesday, free on Sunday.
/// A remote event takes precedence while it lasts.
struct SpecialEvent {
  enum class Status { NONE, ACTIVE, CLOSE, FREEE, START };

  DateTime _timeEnd;
  DateTime _timeResetDay;  // when the next free play comes
  Status _state = Status::NONE;
  Status _stateFree = Status::ACTIVE;  // ACTIVE a free play waits, CLOSE used up, FREEE a free day
  int _week = -1;                      // row of the Event_Line sheet
  int _round = 0;
  int _numPlay = 0;
  // These three let a player who has seen every week jump to newly added ones, and then go back.
  int _weekBreak = 0;
  int _weekEnd = 0;
  int _syncNewContent = 0;
  int _numPlayNornal = 0;
  int _numPlayHard = 0;
  int _numPlayInsane = 0;
  bool _eventFromRemote = false;

  SpecialEvent();

  /// Brings the record up to date with the calendar and the remote settings.
  bool IsEnable();
  bool CheckRemoteConfig();
  void StartNewEvent();
  void StartNewEventFromRemote(const SpecialEventRemoteConfig& config);
  void StartNewRemoteEvent(const SpecialEventRemoteConfig& config);
  bool IsInRemoteSpecialEvent() const;
  bool CheckRemoteInClose(const SpecialEventRemoteConfig& config) const;
  void SetTimeEndEvent();
  void CheckPassWeek();
  bool CheckFreeOnSunday();
  bool CheckOpenEvent();
  bool CheckEventInClose();
  void CheckOutOfRange();
  void SetPlayFree();
  void SetNextPlayFree();

  VELLORA_MEMBERS(_timeEnd, _timeResetDay, _state, _stateFree, _week, _round, _numPlay, _weekBreak, _weekEnd,
                  _syncNewContent, _numPlayNornal, _numPlayHard, _numPlayInsane, _eventFromRemote)
};

/// The reward calendar and its VIP track.
struct DailyReward {
  enum class State { _NONE, _COUNT_DOWN, _ACTIVE, _COMPLETE };

  int _day = 0;  // row of the Day sheet
  int _dayVip = 1;
  State _state = State::_NONE;
  DateTime _nextTime;
  State _stateVip14 = State::_NONE;
  DateTime _nextTimeVip;

  /// Opens the calendar when that is due.
  bool IsEnable();
  /// Moves on to the next day, once today's reward is collected.
  void SetNextTimeReset();
  /// The VIP track is switched off.
  bool IsEnableVip() const { return false; }
  void SetNextTimeVip14();

  VELLORA_MEMBERS(_day, _dayVip, _state, _nextTime, _stateVip14, _nextTimeVip)
};

/// The offer of older versions. The game makes none, and writes back what it read.
struct SpecialOffer {
  enum class Status { NONE, ACTIVE, COMPLETE };
  enum class TypePromo {
    Head_Start,
    Double_Head_Start,
    Coin_Magnet,
    Double_Coin_Magnet,
    Slo_Mo,
    Double_Slo_Mo,
    Score_Doubler,
    Double_Score_Doubler,
    Best_Price,
    Double_Best_Price,
    Best_Seller,
    Coin_Tripler,
    Star_Doubler,
    Remove_Ads,
    Collector_Pack,
    None = 100,
    Remove_Ads_Nor,
    Collector_Nor,
  };

  struct Promotion {
    TypePromo _type = TypePromo::Head_Start;
    DateTime _timeEnd;
    Status _state = Status::NONE;
    int _indexBonus = 0;

    VELLORA_MEMBERS(_type, _timeEnd, _state, _indexBonus)
  };

  TypePromo _typePromo = TypePromo::Head_Start;
  std::vector<TypePromo> _boughPromo;
  std::vector<Promotion> _listPromotion;
  std::optional<std::vector<TypePromo>> _listPassPromo;
  int _indexBonus = 0;
  DateTime _timeEnd;
  Status _state = Status::NONE;
  int _countRun = 0;
  int _countPopup = 0;
  // Only the binary form stores these.
  bool _endDouble_Coin_Magnet = false;
  bool _endDouble_Slo_Mo = false;
  bool _endDouble_Score_Doubler = false;
  bool _endDouble_Head_Start = false;

  VELLORA_MEMBERS(_typePromo, _boughPromo, _listPromotion, _listPassPromo, _indexBonus, _timeEnd, _state, _countRun,
                  _countPopup)
};

}  // namespace vellora::save
