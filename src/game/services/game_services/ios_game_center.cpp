#include "game/services/game_services/ios_game_center.h"

#include <utility>

#include "platform/game_service.h"
#include "platform/services.h"

namespace vellora {

void IOSGameCenter::OnCreated() { _this = this; }

void IOSGameCenter::ReportScore(std::int64_t score, const std::string& leaderboardId) {
  if (IsAuthenticated()) platform::Services::Get().Games().ReportScore(leaderboardId, score, {});
}

void IOSGameCenter::ReportAchivement(const std::string& id, int index, double progress, AchivementCallback answer) {
  SendAchivementProgress(IsAuthenticated(), id, index, progress, std::move(answer));
}

void IOSGameCenter::ShowAchivementBoard() {
  if (IsAuthenticated()) platform::Services::Get().Games().ShowAchievements();
}

}  // namespace vellora
