/*
 * Keeps the scores and progress of one player, whose id is the hash of a key in a private file.
 * SignIn must have done its work first, since SendAsPlayer fails while the player id is empty.
 * Reports keep only the best value, and the screens read them back from the database. Each score
 * report also renews the link from player to account, by which the leaderboard finds names and
 * merges players.
 */
#include "platform/local/local_game_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/local/accounts.h"
#include "platform/local/courier.h"
#include "platform/local/database.h"
#include "platform/local/secrets.h"

namespace vellora::platform {

LocalGameService::LocalGameService(Courier& courier, Database& database, const Accounts& accounts,
                                   std::filesystem::path keyFile)
    : _courier(courier), _database(database), _accounts(accounts), _keyFile(std::move(keyFile)) {}

void LocalGameService::Activate(std::vector<Achievement> achievements) { _achievements = std::move(achievements); }

void LocalGameService::SignIn(Reply reply) {
  const auto signIn = [this] {
    std::string key = ReadPrivateFile(_keyFile);
    // With no key yet, a new one is written to the file before it is used, so the next sign-in
    // from that file finds the same player.
    if (key.empty()) WritePrivateFile(_keyFile, key = RandomToken());
    const std::string player = HashToken(key);
    // Ignoring a duplicate keeps the row of a returning player, together with the account linked
    // to it.
    _database.Run("INSERT OR IGNORE INTO players (id) VALUES (?)", {player});
    // Set only after the insert, so a database error does not count as a sign-in.
    _player = player;
    return Answer{Outcome::Success};
  };
  _courier.Send(Service::Games, signIn, std::move(reply));
}

void LocalGameService::LinkAccount() {
  // With nobody logged in, an earlier link stays as it is.
  if (const std::optional<Account> account = _accounts.Current()) {
    // IS NOT treats NULL as a value, so a player without an account is updated too; with <> the
    // comparison would be NULL and skip them. An unchanged link costs no write.
    _database.Run("UPDATE players SET account = ?1 WHERE id = ?2 AND account IS NOT ?1", {account->id, _player});
  }
}

void LocalGameService::SendAsPlayer(std::function<void()> work, Reply reply) {
  const auto checked = [this, work = std::move(work)] {
    // Asked when the work runs, not at the call, so a report sent right behind SignIn can still go
    // through.
    if (!IsAuthenticated()) return Answer{Outcome::Failed, "Not signed in."};
    work();
    return Answer{Outcome::Success};
  };
  _courier.Send(Service::Games, checked, std::move(reply));
}

void LocalGameService::ReportScore(const std::string& leaderboardId, std::int64_t score, Reply reply) {
  const auto keepBest = [this, leaderboardId, score] {
    LinkAccount();
    // Here excluded is the row that was to be inserted: with 500 stored, 300 changes nothing and
    // 700 replaces it.
    _database.Run(
        "INSERT INTO scores VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET score = excluded.score WHERE excluded.score > score",
        {leaderboardId, _player, std::to_string(score)});
  };
  SendAsPlayer(keepBest, std::move(reply));
}

void LocalGameService::ReportProgress(const std::string& achievementId, double percent, Reply reply) {
  const auto keepFurthest = [this, achievementId, percent] {
    // The list comes from Activate, so a report made before it, or for an id outside it, throws.
    if (std::ranges::count(_achievements, achievementId, &Achievement::id) == 0) {
      throw std::invalid_argument("No such achievement.");
    }
    // The range is enforced before the comparison: 140 is stored as 100, and -5 as 0.
    _database.Run(
        "INSERT INTO progress VALUES (?, ?, ?) "
        "ON CONFLICT DO UPDATE SET percent = excluded.percent WHERE excluded.percent > percent",
        {_player, achievementId, fmt::to_string(std::clamp(percent, 0.0, 100.0))});
  };
  SendAsPlayer(keepFurthest, std::move(reply));
}

std::vector<RankedScore> LocalGameService::Leaderboard(const std::string& leaderboardId) const {
  // An account that plays from several folders gets one line.
  constexpr std::string_view kQuery = R"sql(
    SELECT coalesce(name, 'Player'), max(scores.score), max(player = ?), account
    FROM scores JOIN players ON players.id = player LEFT JOIN accounts ON accounts.id = account
    WHERE board = ? GROUP BY coalesce(account, player) ORDER BY 2 DESC, 1 LIMIT 100)sql";
  std::vector<RankedScore> scores;
  for (const Database::Row& row : _database.Run(kQuery, {_player, leaderboardId})) {
    scores.push_back({.name = row[0],
                      .portrait = row[3].empty() ? "" : Accounts::PortraitOf(row[3]),
                      .score = std::stoll(row[1]),
                      .isPlayer = row[2] == "1"});
  }
  return scores;
}

std::vector<AchievementProgress> LocalGameService::Achievements() const {
  std::vector<AchievementProgress> list;
  // Follows the order given to Activate; an achievement without a report is listed at 0.
  for (const Achievement& achievement : _achievements) {
    const auto percent =
        _database.Value("SELECT percent FROM progress WHERE player = ? AND achievement = ?", {_player, achievement.id});
    list.push_back({achievement, percent ? std::stod(*percent) : 0.0});
  }
  return list;
}

// The screens wait their turn behind the reports sent before them, and so show those too.
void LocalGameService::ShowLeaderboard(const std::string& leaderboardId) {
  SendAsPlayer([this, leaderboardId] { StandingsScreen::Open(Leaderboard(leaderboardId)); }, {});
}

void LocalGameService::ShowAchievements() {
  SendAsPlayer([this] { StandingsScreen::Open(Achievements()); }, {});
}

}  // namespace vellora::platform
