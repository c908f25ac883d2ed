#include "platform/hosted/hosted_game_service.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "platform/hosted/hosted_social_network.h"
#include "platform/hosted/server.h"
#include "platform/json_file.h"
#include "platform/safe_name.h"

namespace vellora::platform {
namespace {

constexpr const char* kScores = "LeaderboardScore";
constexpr const char* kProgress = "AchievementProgress";
constexpr int kBoardLength = 100;
constexpr const char* kNameless = "Player";

}  // namespace

HostedGameService::HostedGameService(Server& server, const SocialNetwork& social, std::filesystem::path keptFile)
    : _server(server), _social(social), _keptFile(std::move(keptFile)) {
  const Json kept = ReadJsonObject(_keptFile);
  for (const auto& [board, value] : Member(kept, "scores").items()) {
    const std::optional<std::int64_t> score = value.is_number() ? ScoreOf(value.get<double>()) : std::nullopt;
    if (score) _best[board] = *score;
  }
  for (const auto& [id, value] : Member(kept, "progress").items()) {
    if (value.is_number()) _progress[id] = std::clamp(value.get<double>(), 0.0, 100.0);
  }
  for (const auto& [key, value] : Member(kept, "told").items()) {
    if (value.is_number()) _told[key] = value.get<double>();
  }
}

std::optional<std::int64_t> HostedGameService::ScoreOf(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Compared as doubles, before any cast, which would be undefined beyond the range of the integer.
  return static_cast<std::int64_t>(std::clamp(std::trunc(value), 0.0, static_cast<double>(kMostScore)));
}

void HostedGameService::Keep() const {
  try {
    Files::Write(_keptFile, ToText({{"scores", _best}, {"progress", _progress}, {"told", _told}}));
  } catch (const std::exception& error) {
    Log::Warning("{}", error.what());
  }
}

// Nothing to ask: what was reached while the server could not be told goes up now, and the server keeps the best.
void HostedGameService::SignIn(Reply reply) {
  _signedIn = true;
  for (const auto& entry : _best) SendScore(entry.first, {});
  for (const auto& entry : _progress) SendProgress(entry.first, {});
  _server.Later(std::move(reply), {Outcome::Success});
}

void HostedGameService::AsPlayer(std::function<void(const std::string&)> ask, std::function<void()> without) {
  const std::string session = _social.AccessToken();
  if (session.empty() || !_signedIn) return _server.Post(std::move(without));
  if (session == _playerSession) return ask(session);
  _server.Send({.path = "/users/me", .session = session}, [=, this](const ServerReply& me) {
    const std::string id = TextMember(me.body, "objectId");
    if (!me.Ok() || !IsSafeName(id)) return without();
    _playerId = id;
    _playerName = TextMember(me.body, "username");
    _playerSession = session;
    ask(session);
  });
}

void HostedGameService::ReportScore(const std::string& leaderboardId, std::int64_t score, Reply reply) {
  if (!_signedIn) return _server.Later(std::move(reply), {Outcome::Failed, "Not signed in."});
  score = std::clamp<std::int64_t>(score, 0, kMostScore);
  if (!_best.contains(leaderboardId) || score > _best[leaderboardId]) {
    _best[leaderboardId] = score;
    Keep();
  }
  SendScore(leaderboardId, std::move(reply));
}

void HostedGameService::SendScore(const std::string& leaderboardId, Reply reply) {
  SendBest(
      kScores, {"board", leaderboardId}, "value", [this, leaderboardId] { return _best.at(leaderboardId); },
      std::move(reply));
}

void HostedGameService::ReportProgress(const std::string& achievementId, double percent, Reply reply) {
  if (!_signedIn) return _server.Later(std::move(reply), {Outcome::Failed, "Not signed in."});
  if (std::ranges::count(_achievements, achievementId, &Achievement::id) == 0) {
    return _server.Later(std::move(reply), {Outcome::Failed, "No such achievement."});
  }
  percent = std::clamp(percent, 0.0, 100.0);
  if (percent > _progress[achievementId]) {
    _progress[achievementId] = percent;
    Keep();
  }
  SendProgress(achievementId, std::move(reply));
}

void HostedGameService::SendProgress(const std::string& achievementId, Reply reply) {
  SendBest(
      kProgress, {"achievement", achievementId}, "percent",
      [this, achievementId] { return _progress.at(achievementId); }, std::move(reply));
}

// The server keeps the best of what it is told, and what cannot be told yet is kept here, which is as good. Each
// account is told each entry once, until the player does better.
void HostedGameService::SendBest(const char* type, const std::pair<const char*, std::string>& entry, const char* member,
                                 std::function<double()> best, Reply reply) {
  const auto send = [=, this](const std::string& session) {
    const std::string key = _playerId + "/" + type + "/" + entry.second;
    const double value = best();
    if (const auto told = _told.find(key); told != _told.end() && told->second >= value) {
      return _server.Later(reply, {Outcome::Success});
    }
    Json where = Server::OwnedBy(_playerId);
    where[entry.first] = entry.second;
    _server.Replace(type, where, {{entry.first, entry.second}, {member, value}}, session,
                    [this, key, value, reply](const ServerReply& answer) {
                      if (answer.Ok()) {
                        _told[key] = std::max(_told[key], value);
                        Keep();
                      }
                      if (reply) reply(answer.ToAnswer());
                    });
  };
  AsPlayer(send, [reply] {
    if (reply) reply({Outcome::Success});
  });
}

std::vector<RankedScore> HostedGameService::Ranked(const std::string& leaderboardId, const ServerReply& board) const {
  // The player's own line is the best they have reached, told to the server or not yet.
  const auto best = _best.find(leaderboardId);
  const std::int64_t kept = best == _best.end() ? 0 : best->second;
  std::vector<RankedScore> scores;
  for (const Json& entry : Server::Results(board)) {
    const std::string owner = TextMember(Member(entry, "owner"), "objectId");
    const bool mine = !_playerId.empty() && owner == _playerId;
    const std::optional<std::int64_t> score = ScoreOf(NumberMember(entry, "value"));
    if (!score) continue;
    const std::int64_t value = *score;
    scores.push_back({TextMember(entry, "name", kNameless), HostedSocialNetwork::PortraitOf(owner),
                      mine ? std::max(value, kept) : value, mine});
  }
  if (std::ranges::none_of(scores, &RankedScore::isPlayer) && best != _best.end()) {
    const bool named = !_playerName.empty() && _social.IsLoggedIn();
    scores.push_back(
        {named ? _playerName : kNameless, named ? HostedSocialNetwork::PortraitOf(_playerId) : "", kept, true});
  }
  std::ranges::stable_sort(scores, [](const RankedScore& a, const RankedScore& b) { return a.score > b.score; });
  if (scores.size() > kBoardLength) scores.resize(kBoardLength);
  return scores;
}

void HostedGameService::ShowLeaderboard(const std::string& leaderboardId) {
  if (!_signedIn) return;
  const auto open = [this, leaderboardId](const ServerReply& board) {
    StandingsScreen::Open(Ranked(leaderboardId, board));
  };
  const std::string path = Server::Find(kScores, {{"board", leaderboardId}}, kBoardLength, "&order=-value,name");
  AsPlayer([this, path, open](const std::string& session) { _server.Send({.path = path, .session = session}, open); },
           [open] { open({}); });
}

void HostedGameService::ShowAchievements() {
  if (!_signedIn) return;
  const auto open = [this](const ServerReply& mine) {
    std::map<std::string, double> reached = _progress;
    for (const Json& entry : Server::Results(mine)) {
      double& percent = reached[TextMember(entry, "achievement")];
      percent = std::max(percent, std::clamp(NumberMember(entry, "percent"), 0.0, 100.0));
    }
    std::vector<AchievementProgress> list;
    for (const Achievement& achievement : _achievements) list.push_back({achievement, reached[achievement.id]});
    StandingsScreen::Open(list);
  };
  AsPlayer(
      [this, open](const std::string& session) {
        _server.Send({.path = Server::Find(kProgress, Server::OwnedBy(_playerId), 1000), .session = session}, open);
      },
      [open] { open({}); });
}

}  // namespace vellora::platform
