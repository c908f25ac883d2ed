// Wraps the social network: the log-in, the player's profile and their friends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/services/kept_instance.h"
#include "game/services/social/social_controller.h"
#include "platform/answer.h"

namespace vellora {

class FBController : public Component {
 public:
  static inline Ref<FBController> Instance;
  // The most friends that are asked of the social network; more pages are not fetched.
  static constexpr int kMaxFriends = 500;

  void Initialize();
  void LoginFB();
  void GetMe();
  void GetFriendList();
  void SetScore(std::int64_t score);
  void GetScore();

  const std::vector<UserInfo>& FriendInfo() const { return _friendList; }
  const std::string& GetAccessToken() const { return Access_Token; }
  bool IsCompleteLoadMe() const { return _completeLoadMe; }
  bool IsCompleteLoadFriend() const { return _completeLoadFriend; }
  bool IsCompleteLoadMyScore() const { return _completeLoadScore; }
  // The last friend list came whole: the network ended it, rather than the cap, a failure or a repeated cursor.
  bool IsFriendListWhole() const { return _friendListWhole; }

  void OnCreated() override;
  void OnStarted() override;

  std::string Access_Token;
  std::vector<UserInfo> _friendList;
  SocialController::StateLogin _stateLogin = SocialController::StateLogin::NONE;

 private:
  void OnInitComplete();
  void OnLoginResult(const platform::Answer& answer);
  void OnProfile(const platform::Answer& answer);
  void AskFriends(const std::string& after);
  void OnFriends(const platform::Answer& answer);
  void OnScores(const platform::Answer& answer);
  void AddFriend(const UserInfo& user);

  bool _completeLoadMe = false;
  bool _completeLoadFriend = false;
  bool _completeLoadScore = false;
  // Each friend list is asked page by page; the pages of an earlier one are dropped.
  Attempts _friendLists;
  std::size_t _friendsListed = 0;
  // The cursors given, and the friends named, in the list being asked.
  std::set<std::string> _cursors;
  std::set<std::string> _listed;
  bool _friendListWhole = false;
};

}  // namespace vellora
