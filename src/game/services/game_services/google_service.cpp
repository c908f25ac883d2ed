#include "game/services/game_services/google_service.h"

#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/services/game_services/achivement_config.h"
#include "platform/game_service.h"
#include "platform/services.h"

namespace vellora {
namespace {

platform::GameService& Service() { return platform::Services::Get().Games(); }

std::vector<platform::Achievement> DesignedAchievements() {
  const auto& design = Design()._FileVellora_Challenges;
  std::vector<platform::Achievement> achievements;
  for (const auto& row : design._Sheetachievements) {
    const int kind = AchivementConfig::GetTypeAchivement(row.quest_ios_type);
    if (kind < 0) continue;
    const std::string& pattern = design._Sheetquest_achievement_type[kind].quest_description;
    achievements.push_back(
        {row.quest_android_id, FormatText(pattern, FormatN0(row.quest_ios_value)), row.quest_ios_points});
  }
  return achievements;
}

}  // namespace

void SendAchivementProgress(bool signedIn, const std::string& id, int index, double progress,
                            AchivementCallback answer) {
  const auto reply = [id, index, progress, answer = std::move(answer)](const platform::Answer& result) {
    if (answer) answer(result.Ok(), id, index, progress);
  };
  signedIn ? Service().ReportProgress(id, progress, reply) : reply({platform::Outcome::Failed});
}

std::string GoogleService::HighScoreLeaderboard() {
  const std::string& configured = platform::Config().leaderboardId;
  return configured.empty() ? "high_score" : configured;
}

void GoogleService::OnCreated() { _this = this; }

void GoogleService::OnStarted() { InitGooglePlays(); }

void GoogleService::InitGooglePlays() { Service().Activate(DesignedAchievements()); }

void GoogleService::SignInManual(std::function<void(bool)> answer) {
  _signInCallBack = std::move(answer);
  Service().SignIn([self = Ref(this)](const platform::Answer& result) {
    if (!self) return;
    if (result.Ok()) self->_isAuthenticated = true;
    if (const auto listener = std::exchange(self->_signInCallBack, {})) listener(result.Ok());
  });
}

bool GoogleService::IsAuthenticated() { return SaveGame::Data()._signInGoogle = Service().IsAuthenticated(); }

void GoogleService::ReportScore(std::int64_t score, const std::string& leaderboardId) {
  if (IsAuthenticated()) Service().ReportScore(leaderboardId, score, {});
}

void GoogleService::ReportAchivement(const std::string& id, int index, double progress, AchivementCallback answer) {
  SendAchivementProgress(IsAuthenticated(), id, index, progress, std::move(answer));
}

void GoogleService::ShowLeaderBoard() {
  if (IsAuthenticated()) Service().ShowLeaderboard(HighScoreLeaderboard());
}

void GoogleService::ShowAchievements() {
  if (IsAuthenticated()) Service().ShowAchievements();
}

}  // namespace vellora
