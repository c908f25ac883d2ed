// Wraps the cloud database: the player's own record, and the walk that looks up each friend's.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "game/services/social/user_info.h"
#include "platform/answer.h"

namespace vellora {

class Firebase_Data : public Component {
 public:
  enum class StateInfo { NONE, ERROR, NO_RECOD, SUCCESS, PROCESSING, COMPLETE, NEXT_FRIEND };

  static inline Ref<Firebase_Data> Instance;

  void Init();
  // Reads the user's record the first time; writes it, merged, once that read has answered.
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
  Routine LookUpFriend(int index);
  void OnFriendRecord(int index, const platform::Answer& answer);
  void OnTopGlobal(const platform::Answer& answer);
  void SetFriendState(StateInfo state) { _stateLoadFriend = _stateCurrentLoad = state; }

  bool _hasInit = false;
  StateInfo _stateCurrentLoad = StateInfo::NONE;
  std::string _currentUserId;
  bool _stopLoadFriend = false;
  RoutineHandle _loadAddFreind;
};

}  // namespace vellora
