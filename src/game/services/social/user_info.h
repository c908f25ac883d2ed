// One player as the friends list, the cloud database and the social network know them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/io/members.h"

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

  VELLORA_MEMBERS(_Name, _Auth_ID, _FB_ID, _AvatarURL, _DataURL, _Score, _TimeStamp, _rankVSfriend, _localFriend,
                  _passChallenge)
};

struct ScoreInfo {
  std::string _Score_ID = "null";
  double _Score = 0.0;
};

}  // namespace vellora
