/*
 * Drives the social network's log-in and loads the player's profile and friends. Initialize leads
 * to GetMe, directly when a session exists or else through LoginFB, and GetMe asks for the profile
 * and the first friend page together. The profile answer fills SocialController's _myInfo and
 * settles _stateLogin, which the sign-in chain there waits on. Friend pages follow one another by
 * cursor and are merged into _friendList; friends are removed from it only after a list that came
 * whole.
 */
#include "game/services/social/fb_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/io/http.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/kept_instance.h"
#include "platform/json_file.h"
#include "platform/safe_name.h"
#include "platform/services.h"
#include "platform/social_network.h"

namespace vellora {
namespace {

using platform::Json;
using platform::Member;
using platform::TextMember;
using StateLogin = SocialController::StateLogin;

const std::vector<std::string> PERMISSIONS = {"public_profile", "email", "user_friends"};
constexpr const char* GET_ME = "/me?fields=name,id,picture.type(large)";
constexpr const char* GET_FRIEND = "me/friends?fields=id,name,picture.type(large)";
// Five full pages of 100 reach the cap of 500 in kMaxFriends.
constexpr int kFriendPage = 100;

platform::SocialNetwork& Network() { return platform::Services::Get().Social(); }

// The text of a failed answer is dropped, so an error body is not read as a profile or a friend
// page.
Json Body(const platform::Answer& answer) { return platform::ParseJsonObject(answer.Ok() ? answer.text : ""); }

// While the network's own screen hides the game, game time stands still and the sign-in time
// limits are suspended.
void OnGameShown(bool shown) {
  Time::SetScale(shown ? 1.0f : 0.0f);
  if (SocialController::Instance) SocialController::Instance->SetCovered(!shown);
}

}  // namespace

void FBController::OnCreated() { PublishOrDestroy(Instance, *this); }

void FBController::OnStarted() {
  Network().WatchGameShown(OnGameShown);
  // Started early with no callback; Initialize later checks IsInitialised and passes a callback if
  // this has not finished by then.
  Network().Initialise({});
}

void FBController::Initialize() {
  if (_stateLogin == StateLogin::COMPLETE) return;
  // The exchange marks the attempt as running and tells whether one already was. A second call
  // during LOGIN must not open another log-in, while ERROR and CANCEL start afresh.
  const bool underWay = std::exchange(_stateLogin, StateLogin::LOGIN) == StateLogin::LOGIN;
  _completeLoadMe = _completeLoadFriend = _completeLoadScore = false;
  if (underWay) {
    Network().ReportActivation();
  } else if (Network().IsInitialised()) {
    OnInitComplete();
  } else {
    Network().Initialise(WhileAlive(this, &FBController::OnInitComplete));
  }
}

void FBController::OnInitComplete() {
  Network().ReportActivation();
  Network().IsLoggedIn() ? GetMe() : LoginFB();
}

void FBController::LoginFB() { Network().LogIn(PERMISSIONS, WhileAlive(this, &FBController::OnLoginResult)); }

void FBController::OnLoginResult(const platform::Answer& answer) {
  if (answer.outcome == platform::Outcome::Cancelled) {
    _stateLogin = StateLogin::CANCEL;
    Firebase_Analytics::Analytics_Facebook("Login_Cancel");
  } else if (!answer.Ok() || answer.text.empty()) {
    // A successful answer with empty text counts as an error too.
    _stateLogin = StateLogin::ERROR;
    Firebase_Analytics::Analytics_Facebook("Login_Error");
  } else {
    GetMe();
  }
}

void FBController::GetMe() {
  Firebase_Analytics::Analytics_Facebook("Login_Success");
  Firebase_Analytics::Analytics_Facebook("GetMe_Start");
  // Neither request waits for the other, so friends may arrive before the profile.
  Network().Get(GET_ME, WhileAlive(this, &FBController::OnProfile));
  GetFriendList();
}

void FBController::OnProfile(const platform::Answer& answer) {
  // Set before the id is checked: the flag means that an answer came, not that it was good.
  // _stateLogin tells the two apart.
  _completeLoadMe = true;
  const Json profile = Body(answer);
  const std::string id = TextMember(profile, "id");
  if (!platform::IsSafeName(id)) {
    _stateLogin = StateLogin::ERROR;
    Firebase_Analytics::Analytics_Facebook("GetMe_Error");
    return;
  }
  Access_Token = Network().AccessToken();
  UserInfo& me = SocialController::Instance->_myInfo;
  me._FB_ID = id;
  me._Name = TextMember(profile, "name", me._Name);
  me._AvatarURL = TextMember(Member(Member(profile, "picture"), "data"), "url", me._AvatarURL);
  Firebase_Analytics::Analytics_Facebook("GetMe_Success");
  // COMPLETE comes after the token and _myInfo are stored, because SignInChain goes on to use both
  // once it sees this state.
  _stateLogin = StateLogin::COMPLETE;
}

void FBController::GetFriendList() {
  Firebase_Analytics::Analytics_Facebook("GetFriend_Start");
  // Begin makes pages of an earlier list stale. _friendList itself is not cleared, so the friends
  // already known stay available while the new list loads.
  _friendLists.Begin();
  _friendsListed = 0;
  _cursors.clear();
  _listed.clear();
  _friendListWhole = false;
  AskFriends("");
}

void FBController::AskFriends(const std::string& after) {
  std::string query = fmt::format("{}&limit={}", GET_FRIEND, kFriendPage);
  if (!after.empty()) query += "&after=" + Http::Escape(after);
  Network().Get(query, WhileCurrent(this, &FBController::_friendLists, &FBController::OnFriends));
}

void FBController::OnFriends(const platform::Answer& answer) {
  const Json page = Body(answer);
  const Json& entries = Member(page, "data");
  if (!entries.is_array()) {
    // A failed or malformed page ends the loading; friends from earlier pages are kept and the
    // list does not count as whole.
    _completeLoadFriend = true;
    return;
  }
  // Counts entries as given, before unusable ids and duplicates are skipped, so the cap also
  // bounds pages that add nobody.
  _friendsListed += entries.size();
  bool full = false;
  for (const Json& entry : entries) {
    // Becomes true only when an entry is left over. A list that ends exactly at 500 friends can
    // still be whole; a 501st entry makes it partial.
    if ((full = _friendList.size() >= kMaxFriends)) break;
    UserInfo user;
    user._FB_ID = TextMember(entry, "id");
    if (!platform::IsSafeName(user._FB_ID)) continue;
    user._Name = TextMember(entry, "name", user._Name);
    user._AvatarURL = Network().PictureAddress(user._FB_ID);
    _listed.insert(user._FB_ID);
    AddFriend(user);
  }
  // The pages given are counted too, and a cursor given before ends the list, so that a cursor that goes round cannot
  // ask for ever.
  const std::string after = TextMember(Member(page, "paging"), "after");
  const bool repeated = !after.empty() && !_cursors.insert(after).second;
  // With full pages of 100, the fifth brings _friendsListed to 500 and no sixth is asked, even if
  // a cursor was given.
  const bool more = !after.empty() && !repeated && !entries.empty() && _friendsListed < kMaxFriends;
  if (more && _friendList.size() < kMaxFriends) return AskFriends(after);
  _completeLoadFriend = true;
  // Only a list that the network ended itself names every friend: those it no longer names are friends no more.
  _friendListWhole = after.empty() && !full;
  if (_friendListWhole) {
    std::erase_if(_friendList, [this](const UserInfo& user) { return !_listed.contains(user._FB_ID); });
    if (LocalFriendList::Instance) LocalFriendList::Instance->KeepFriendsOf(_friendList);
  }
  Firebase_Analytics::Analytics_Facebook("GetFriend_Success");
}

void FBController::AddFriend(const UserInfo& user) {
  const auto known = std::ranges::find(_friendList, user._FB_ID, &UserInfo::_FB_ID);
  if (known == _friendList.end()) {
    _friendList.push_back(user);
    return;
  }
  // Only the name and picture are refreshed, so a score or other field already held for this
  // friend survives.
  known->_Name = user._Name;
  known->_AvatarURL = user._AvatarURL;
}

void FBController::SetScore(std::int64_t score) {
  // Sent without a callback: a failed post goes unnoticed here.
  if (Network().IsLoggedIn()) Network().Post("/me/scores", {{"score", std::to_string(score)}}, {});
}

void FBController::GetScore() { Network().Get("/app/scores", WhileAlive(this, &FBController::OnScores)); }

// Friends' scores come from the cloud records, so these are not kept.
void FBController::OnScores(const platform::Answer&) { _completeLoadScore = true; }

}  // namespace vellora
