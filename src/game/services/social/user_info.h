// One player as the friends list, the cloud database and the social network know them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace vellora {

struct UserInfo {
  UserInfo() = default;
  UserInfo(std::string authId, std::string socialId, std::string name, std::string avatarUrl, std::string dataUrl,
           double score)
      : _Name(std::move(name)),
        _Auth_ID(std::move(authId)),
        _FB_ID(std::move(socialId)),
        _AvatarURL(std::move(avatarUrl)),
        _DataURL(std::move(dataUrl)),
        _Score(score) {}

  // Keeps the score, and says so, only when it beats the one held.
  bool UpdateScore(double score) {
    const bool higher = score > _Score;
    if (higher) _Score = score;
    return higher;
  }

  std::string _Name = "null";
  std::string _Auth_ID = "null";
  std::string _FB_ID = "null";
  std::string _AvatarURL = "null";
  std::string _DataURL = "null";
  double _Score = 0.0;
  std::uint64_t _TimeStamp = 0;
  int _rankVSfriend = 0;
  bool _localFriend = false;  // A made-up rival, not a person.
  bool _passChallenge = false;

  void Members(auto&& visit) {
    visit("_Name", _Name);
    visit("_Auth_ID", _Auth_ID);
    visit("_FB_ID", _FB_ID);
    visit("_AvatarURL", _AvatarURL);
    visit("_DataURL", _DataURL);
    visit("_Score", _Score);
    visit("_TimeStamp", _TimeStamp);
    visit("_rankVSfriend", _rankVSfriend);
    visit("_localFriend", _localFriend);
    visit("_passChallenge", _passChallenge);
  }
};

struct ScoreInfo {
  std::string _Score_ID = "null";
  double _Score = 0.0;
};

}  // namespace vellora
