// The friends leaderboard kept on this device: the player, twenty made-up rivals and real friends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/services/social/user_info.h"

namespace vellora {

class LocalFriendList : public Component {
 public:
  struct SaveDetail {
    std::vector<UserInfo> _listFriend;
    int _version = 0;
    int _indexFriend = -1;  // Where the next walk over the social friends resumes.

    VELLORA_MEMBERS(_listFriend, _version, _indexFriend)
  };

  // The player's id in the list until the first cloud sign-in.
  static constexpr const char* kPlaceholderId = "my_id_001";
  // A list of thousands would cost the Top Run page seconds to sort and to build: the best few hundred are kept,
  // which is more than the friends that are fetched and the rivals together.
  static constexpr std::size_t kMaxEntries = 600;
  static inline Ref<LocalFriendList> Instance;

  void Load();
  void Save();
  void SortTopScore();

  void AddFriend(const UserInfo& user);
  void UpdateMyScore(const UserInfo& user);
  void UpdateMyID(const UserInfo& user);
  // Forgets the real friends whose social id is not among `friends`, the whole list of the social network's.
  void KeepFriendsOf(const std::vector<UserInfo>& friends);
  bool IsMy(int position) const;

  // Positions count from 0, and are -1 for an id that is absent.
  int GetCurrentRank() const;
  int GetCurrentRank(const std::string& authId) const;
  int GetCurrentRankFriend() const;
  int GetCurrentRankFriend(const std::string& authId) const;

  void OnCreated() override;

  std::filesystem::path SavePath;
  SaveDetail _saveDetail;

 private:
  void AddDefaultEntries();
  // Returns whether the user was new to the list.
  bool Merge(const UserInfo& user);
};

}  // namespace vellora
