#include "game/services/cloud/firebase_data.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/loading/loading_mini.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/cloud/firebase_auth.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/kept_instance.h"
#include "game/services/social/fb_controller.h"
#include "platform/cloud.h"
#include "platform/json_file.h"
#include "platform/safe_name.h"
#include "platform/services.h"

namespace vellora {
namespace {

using platform::Json;
using platform::Outcome;

constexpr float kWalkDelaySeconds = 1.0f;
constexpr int kTopGlobalCount = 50;
// Any player may write their own record, and scores end up in 64-bit integers.
constexpr double kMaxScore = 1e15;

constexpr std::pair<const char*, std::string UserInfo::*> kTextMembers[] = {
    {"_Auth_ID", &UserInfo::_Auth_ID},     {"_FB_ID", &UserInfo::_FB_ID},     {"_Name", &UserInfo::_Name},
    {"_AvatarURL", &UserInfo::_AvatarURL}, {"_DataURL", &UserInfo::_DataURL},
};

platform::CloudDatabase& Database() { return platform::Services::Get().Database(); }

// What the record lacks, or holds with another type, stays as it is in `user`.
UserInfo Merged(UserInfo user, const Json& record) {
  for (const auto& [key, member] : kTextMembers) user.*member = platform::TextMember(record, key, user.*member);
  user.UpdateScore(std::min(platform::NumberMember(record, "_Score"), kMaxScore));
  return user;
}

bool HasAuthId(const Json& record) { return platform::IsSafeName(platform::TextMember(record, "_Auth_ID")); }

int FriendCount() { return static_cast<int>(FBController::Instance->_friendList.size()); }

}  // namespace

void Firebase_Data::OnCreated() { PublishFirst(Instance, *this); }

void Firebase_Data::Init() {
  Firebase_Auth::WhenAvailable([] { Database().SetAddress(platform::Config().cloudDatabaseUrl); });
}

void Firebase_Data::CheckCreateUser(const UserInfo& user) {
  if (!std::exchange(_hasInit, true)) ReadOwnRecord(user._Auth_ID);
  Start(WriteRecordOnceRead(user));
}

void Firebase_Data::ReadOwnRecord(const std::string& userId) {
  if (!platform::IsSafeName(userId)) return;
  _currentUserId = userId;
  Firebase_Analytics::Analytics_Firebase_Database_GetME("Start with ID: " + userId);
  if (LoadingMini::Instance) LoadingMini::Instance->_text->SetText("Sync data server");
  Database().ReadUser(userId, WhileAlive(this, &Firebase_Data::OnOwnRecord));
}

void Firebase_Data::OnOwnRecord(const platform::Answer& answer) {
  if (answer.outcome == Outcome::NotFound) {
    _stateLoadMe = StateInfo::NO_RECOD;
    Firebase_Analytics::Analytics_Firebase_Database_GetME("No_Data");
  }
  if (!answer.Ok()) return;

  UserInfo& me = SocialController::Instance->_myInfo;
  me = Merged(me, platform::ParseJsonObject(answer.text));
  me._Auth_ID = _currentUserId;  // A record does not get to say whose it is.
  if (SaveGame::_this) SaveGame::_this->UpdateUserDate(me);
  if (LocalFriendList::Instance) LocalFriendList::Instance->UpdateMyScore(me);
  _stateLoadMe = StateInfo::SUCCESS;
  Firebase_Analytics::Analytics_Firebase_Database_GetME("Success");
}

Routine Firebase_Data::WriteRecordOnceRead(UserInfo user) {
  co_await Until([&] { return _stateLoadMe != StateInfo::NONE; });
  // The stored record has been merged into the player's by now, so a higher score there is not lost.
  const UserInfo& me = SocialController::Instance->_myInfo;
  UpdateUser(user._Auth_ID == me._Auth_ID ? me : user);
}

void Firebase_Data::UpdateUser(const UserInfo& user) {
  if (!Firebase_Auth::IsSignedIn() || user._Auth_ID != Firebase_Auth::Instance->GetAuthID()) return;
  Json record;
  for (const auto& [key, member] : kTextMembers) record[key] = user.*member;
  record["_Score"] = user._Score;
  record["_timestamp"] = platform::ServerTimeMarker();
  Database().WriteUser(user._Auth_ID, platform::ToText(record), {});
}

void Firebase_Data::GetFriend() {
  if (!Firebase_Auth::IsSignedIn()) return;
  StopLoadFreind();
  if (_stateCurrentLoad != StateInfo::PROCESSING) _loadAddFreind = Start(WalkFriends());
}

void Firebase_Data::StopLoadFreind() {
  _stopLoadFriend = true;
  _loadAddFreind.Stop();
}

Routine Firebase_Data::WalkFriends() {
  co_await Seconds(kWalkDelaySeconds);
  co_await Until([] { return FriendCount() > 0 && LocalFriendList::Instance; });
  int& resume = LocalFriendList::Instance->_saveDetail._indexFriend;
  // A walk always looks someone up, so that a lone friend, or the last one where an earlier walk stopped, is found too.
  if (resume < 0 || resume >= FriendCount()) resume = 0;

  _stopLoadFriend = false;
  _stateLoadFriend = StateInfo::NONE;
  Start(LookUpFriend(resume));
  Firebase_Analytics::Analytics_Firebase_Database_Get_Friend("Start");

  co_await Until([&] { return _stateLoadFriend == StateInfo::COMPLETE; });
  Firebase_Analytics::Analytics_Firebase_Database_Get_Friend("Success");
  if (LocalFriendList::Instance) LocalFriendList::Instance->Save();
}

Routine Firebase_Data::LookUpFriend(int index) {
  co_await RealSeconds(Random::Range(1.0f, 60.0f) / 60.0f);  // Spreads the queries out.
  SetFriendState(StateInfo::PROCESSING);
  const std::string& socialId = FBController::Instance->_friendList.at(index)._FB_ID;
  Database().FindUser("_FB_ID", socialId, [self = Ref(this), index](const platform::Answer& answer) {
    if (self) self->OnFriendRecord(index, answer);
  });
}

void Firebase_Data::OnFriendRecord(int index, const platform::Answer& answer) {
  const Ref<LocalFriendList> friends = LocalFriendList::Instance;
  const Json record = platform::ParseJsonObject(answer.Ok() ? answer.text : "");
  if (HasAuthId(record)) {
    if (friends) friends->AddFriend(Merged({}, record));
    SetFriendState(StateInfo::SUCCESS);
  } else {
    SetFriendState(answer.Ok() || answer.outcome == Outcome::NotFound ? StateInfo::NO_RECOD : StateInfo::ERROR);
  }

  const bool last = index + 1 >= FriendCount();
  if (friends) friends->_saveDetail._indexFriend = last ? 0 : index + 1;
  if (last) {
    SetFriendState(StateInfo::COMPLETE);
  } else if (!_stopLoadFriend) {
    Start(LookUpFriend(index + 1));
  }
}

void Firebase_Data::GetTopGlobal() {
  _stateLoadFriend = StateInfo::PROCESSING;
  Database().LastUsersBy("_Score", kTopGlobalCount, WhileAlive(this, &Firebase_Data::OnTopGlobal));
}

void Firebase_Data::OnTopGlobal(const platform::Answer& answer) {
  if (!answer.Ok() && answer.outcome != Outcome::NotFound) {
    _stateLoadFriend = StateInfo::ERROR;
    return;
  }
  const Json records = platform::Member(platform::ParseJsonObject(answer.text), "users");
  if (records.empty()) _stateLoadFriend = StateInfo::NO_RECOD;
  for (const Json& record : records) {
    if (HasAuthId(record)) SocialController::Instance->AddTopGlobal(Merged({}, record));
  }
}

DateTime Firebase_Data::UnixTimeStampToDateTime(std::int64_t milliseconds) {
  return DateTime(1970, 1, 1).AddSeconds(static_cast<double>(milliseconds) / 1000);
}

}  // namespace vellora
