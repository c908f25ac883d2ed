// Wraps the cloud database: the player's own record, and the walk that looks up each friend's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "game/services/kept_instance.h"
#include "game/services/social/user_info.h"
#include "platform/answer.h"

namespace vellora {

class Firebase_Data : public Component {
 public:
  enum class StateInfo { NONE, ERROR, NO_RECOD, SUCCESS, PROCESSING, COMPLETE, NEXT_FRIEND };

  static inline Ref<Firebase_Data> Instance;

  void Init();
  // Reads the user's record until a read has answered; writes it, merged, once the read has.
  void CheckCreateUser(const UserInfo& user);
  void ReadOwnRecord(const std::string& userId);
  void UpdateUser(const UserInfo& user);
  bool HasOwnRecordAnswered() const {
    return _stateLoadMe == StateInfo::SUCCESS || _stateLoadMe == StateInfo::NO_RECOD;
  }

  void GetFriend();
  void StopLoadFreind();
  void GetTopGlobal();
  static DateTime UnixTimeStampToDateTime(std::int64_t milliseconds);

  void OnCreated() override;

  StateInfo _stateLoadMe = StateInfo::NONE;
  StateInfo _stateLoadFriend = StateInfo::NONE;

 private:
  void OnOwnRecord(const platform::Answer& answer);
  Routine WriteRecordOnceRead(UserInfo user);
  Routine WalkFriends();
  // Friends from `first` on, as many as one search takes; returns where the next search begins.
  int LookUpFriends(int first);
  void OnFriendRecords(const std::vector<std::string>& socialIds, int next, const platform::Answer& answer);
  void OnTopGlobal(const platform::Answer& answer);
  void SetFriendState(StateInfo state) { _stateLoadFriend = _stateCurrentLoad = state; }

  bool _hasInit = false;
  StateInfo _stateCurrentLoad = StateInfo::NONE;
  std::string _currentUserId;
  bool _stopLoadFriend = false;
  RoutineHandle _loadAddFreind;
  // Only the latest read of the own record, and the latest walk, are listened to.
  Attempts _ownReads;
  bool _ownReadAnswered = false;
  RoutineHandle _writeRecord;
  Attempts _walks;
};

}  // namespace vellora
