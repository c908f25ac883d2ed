// Leaderboards and achievements in the services folder. A persistent folder is one player, who is
// signed in without a question and goes by their account's name once they have one.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/game_service.h"
#include "platform/local/screens/standings_screen.h"

namespace vellora::platform {

class Accounts;
class Courier;
class Database;

class LocalGameService final : public GameService {
 public:
  LocalGameService(Courier& courier, Database& database, const Accounts& accounts, std::filesystem::path keyFile);

  void Activate(std::vector<Achievement> achievements) override;
  void SignIn(Reply reply) override;
  bool IsAuthenticated() const override { return !_player.empty(); }

  void ReportScore(const std::string& leaderboardId, std::int64_t score, Reply reply) override;
  void ReportProgress(const std::string& achievementId, double percent, Reply reply) override;
  void ShowLeaderboard(const std::string& leaderboardId) override;
  void ShowAchievements() override;

  std::vector<RankedScore> Leaderboard(const std::string& leaderboardId) const;
  std::vector<AchievementProgress> Achievements() const;

 private:
  void SendAsPlayer(std::function<void()> work, Reply reply);
  void LinkAccount();

  Courier& _courier;
  Database& _database;
  const Accounts& _accounts;
  std::filesystem::path _keyFile;
  std::string _player;
  std::vector<Achievement> _achievements;
};

}  // namespace vellora::platform
