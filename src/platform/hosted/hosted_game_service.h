// Leaderboards and achievements on the hosted server. The player is signed in without a question: the game keeps
// their best scores and progress, and sends them as the player of the social network whenever there is one.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/game_service.h"
#include "platform/local/screens/standings_screen.h"

namespace vellora::platform {

class Server;
class SocialNetwork;
struct ServerReply;

class HostedGameService final : public GameService {
 public:
  // `keptFile` holds what this player has reached, for sending when the server can be reached as them.
  HostedGameService(Server& server, const SocialNetwork& social, std::filesystem::path keptFile);

  void Activate(std::vector<Achievement> achievements) override { _achievements = std::move(achievements); }
  void SignIn(Reply reply) override;
  bool IsAuthenticated() const override { return _signedIn; }

  void ReportScore(const std::string& leaderboardId, std::int64_t score, Reply reply) override;
  void ReportProgress(const std::string& achievementId, double percent, Reply reply) override;
  void ShowLeaderboard(const std::string& leaderboardId) override;
  void ShowAchievements() override;

  // The highest score that a board holds. Whole numbers up to it are exact in a double, as the server keeps them.
  static constexpr std::int64_t kMostScore = 1'000'000'000'000'000;
  // A score from outside as a board ranks it: whole, from 0 to kMostScore; none for what is no finite number.
  static std::optional<std::int64_t> ScoreOf(double value);

 private:
  void Keep() const;
  void SendScore(const std::string& leaderboardId, Reply reply);
  void SendProgress(const std::string& achievementId, Reply reply);
  // Tells the server the best that the player has reached in the entry of class `type` that `entry` names.
  void SendBest(const char* type, const std::pair<const char*, std::string>& entry, const char* member,
                std::function<double()> best, Reply reply);
  // Asks as the player, or answers at once with no session.
  void AsPlayer(std::function<void(const std::string& session)> ask, std::function<void()> without);
  std::vector<RankedScore> Ranked(const std::string& leaderboardId, const ServerReply& board) const;

  Server& _server;
  const SocialNetwork& _social;
  std::filesystem::path _keptFile;
  std::map<std::string, std::int64_t> _best;
  std::map<std::string, double> _progress;
  // What each account has been told, by "<account>/<class>/<entry>".
  std::map<std::string, double> _told;
  std::vector<Achievement> _achievements;
  // Of the session last asked about.
  std::string _playerId;
  std::string _playerName;
  std::string _playerSession;
  bool _signedIn = false;
};

}  // namespace vellora::platform
