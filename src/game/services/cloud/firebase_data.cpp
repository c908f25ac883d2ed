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

// Another player's record, without the address of their save: that is for its owner alone.
UserInfo OtherPlayer(const Json& record) {
  UserInfo user = Merged({}, record);
  user._DataURL = UserInfo()._DataURL;
  return user;
}

// A friend's record counts when it is one that was asked for, owned, as the database says, by the account that it
// names, and not the player's own.
bool IsFriendsOwn(const Json& record, const std::vector<std::string>& socialIds) {
  const std::string owner = platform::TextMember(record, platform::CloudDatabase::kOwnerMember);
  return platform::IsSafeName(owner) && platform::TextMember(record, "_Auth_ID") == owner &&
         owner != Firebase_Auth::Instance->GetAuthID() &&
         std::ranges::find(socialIds, platform::TextMember(record, "_FB_ID")) != socialIds.end();
}

int FriendCount() { return static_cast<int>(FBController::Instance->_friendList.size()); }

}  // namespace

void Firebase_Data::OnCreated() { PublishFirst(Instance, *this); }

void Firebase_Data::Init() {
  Firebase_Auth::WhenAvailable([] { Database().SetAddress(platform::Config().cloudDatabaseUrl); });
}

void Firebase_Data::CheckCreateUser(const UserInfo& user) {
  // A read that failed, or has not answered, is made again: a later sign-in can still succeed.
  if (!HasOwnRecordAnswered() || user._Auth_ID != _currentUserId) ReadOwnRecord(user._Auth_ID);
  // One write waits at a time, and it ends with the read's answer, whatever that is.
  _writeRecord.Stop();
  _writeRecord = Start(WriteRecordOnceRead(user));
}

void Firebase_Data::ReadOwnRecord(const std::string& userId) {
  if (!platform::IsSafeName(userId)) return;
  if (userId != _currentUserId) _stateLoadMe = StateInfo::NONE;
  _currentUserId = userId;
  _hasInit = true;
  _ownReadAnswered = false;
  _ownReads.Begin();
  Firebase_Analytics::Analytics_Firebase_Database_GetME("Start with ID: " + userId);
  if (LoadingMini::Instance) LoadingMini::Instance->_text->SetText("Sync data server");
  Database().ReadUser(userId, WhileCurrent(this, &Firebase_Data::_ownReads, &Firebase_Data::OnOwnRecord));
}

void Firebase_Data::OnOwnRecord(const platform::Answer& answer) {
  _ownReadAnswered = true;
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
  co_await Until([&] { return _ownReadAnswered; });
  // After a failed read nothing is known of the stored record, and writing could lower the score kept there.
  if (!HasOwnRecordAnswered()) co_return;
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
  int next = resume;

  _stopLoadFriend = false;
  _stateLoadFriend = StateInfo::NONE;
  _walks.Begin();
  Firebase_Analytics::Analytics_Firebase_Database_Get_Friend("Start");
  while (_stateLoadFriend != StateInfo::COMPLETE) {
    co_await RealSeconds(Random::Range(1.0f, 60.0f) / 60.0f);  // Spreads the queries out.
    next = LookUpFriends(next);
    co_await Until([&] { return _stateCurrentLoad != StateInfo::PROCESSING; });
  }
  Firebase_Analytics::Analytics_Firebase_Database_Get_Friend("Success");
  if (LocalFriendList::Instance) LocalFriendList::Instance->Save();
}

int Firebase_Data::LookUpFriends(int first) {
  const std::vector<UserInfo>& friends = FBController::Instance->_friendList;
  const int next = std::min(first + static_cast<int>(platform::CloudDatabase::kMaxFindValues), FriendCount());
  std::vector<std::string> socialIds;
  for (int index = first; index < next; ++index) socialIds.push_back(friends[index]._FB_ID);
  SetFriendState(StateInfo::PROCESSING);
  Database().FindUsers("_FB_ID", socialIds,
                       [self = Ref(this), walk = _walks.Current(), socialIds, next](const platform::Answer& answer) {
                         if (self && self->_walks.IsCurrent(walk)) self->OnFriendRecords(socialIds, next, answer);
                       });
  return next;
}

void Firebase_Data::OnFriendRecords(const std::vector<std::string>& socialIds, int next,
                                    const platform::Answer& answer) {
  const Ref<LocalFriendList> friends = LocalFriendList::Instance;
  Json records = platform::Member(platform::ParseJsonObject(answer.Ok() ? answer.text : ""), "users");
  if (!records.is_array()) records = Json::array();
  bool found = false;
  for (const Json& record : records) {
    if (!IsFriendsOwn(record, socialIds)) continue;
    found = true;
    if (friends) friends->AddFriend(OtherPlayer(record));
  }
  SetFriendState(!answer.Ok() ? StateInfo::ERROR : found ? StateInfo::SUCCESS : StateInfo::NO_RECOD);

  const bool last = next >= FriendCount();
  if (friends) friends->_saveDetail._indexFriend = last ? 0 : next;
  if (last) SetFriendState(StateInfo::COMPLETE);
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
    if (HasAuthId(record)) SocialController::Instance->AddTopGlobal(OtherPlayer(record));
  }
}

DateTime Firebase_Data::UnixTimeStampToDateTime(std::int64_t milliseconds) {
  return DateTime(1970, 1, 1).AddSeconds(static_cast<double>(milliseconds) / 1000);
}

}  // namespace vellora
