// The game service: leaderboards and achievements, with screens of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/answer.h"

namespace vellora::platform {

struct Achievement {
  std::string id;
  std::string description;
  int points = 0;
};

class GameService {
 public:
  virtual ~GameService() = default;

  // A hosted service keeps its own list of achievements and may ignore this one.
  virtual void Activate(std::vector<Achievement> achievements) = 0;
  virtual void SignIn(Reply reply) = 0;
  virtual bool IsAuthenticated() const = 0;

  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Reply reply) = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent, Reply reply) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
  virtual void ShowAchievements() = 0;
};

}  // namespace vellora::platform
