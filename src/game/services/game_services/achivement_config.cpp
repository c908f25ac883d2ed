#include "game/services/game_services/achivement_config.h"

#include <algorithm>
#include <iterator>

#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/services/game_services/google_service.h"

namespace vellora {
namespace {

using State = SaveGame::enumQuestState;

constexpr double kComplete = 100.0;
constexpr double kSecondsPerHour = 3600.0;

const auto& Achievements() { return Design()._FileVellora_Challenges._Sheetachievements; }

// 0 for an unknown kind.
double CounterOf(int kind) {
  const auto& save = SaveGame::Data();
  const double counters[] = {
      save.achivementSecondPlay / kSecondsPerHour,              // time_01, whose targets are hours
      save.highScore,                                           // score_01
      save.achivementScorePointOnAir,                           // score_02
      static_cast<double>(save.achivementCountPerfectJump),     // jump_01
      static_cast<double>(save.achivementCountPerfectLanding),  // land_01
      save.achivementCoinCollect,                               // coin_01
      static_cast<double>(save.achivementTrophyTake),           // trophy_01
  };
  return kind >= 0 && kind < std::ssize(counters) ? counters[kind] : 0.0;
}

double PercentOf(int index) {
  // One that was completed in a run may count what the save does not keep, such as that run's score.
  if (SaveGame::Data().listAchivementDetail.at(index).state == State::PreCompete) return kComplete;
  const auto& row = Achievements()[index];
  if (row.quest_ios_value == 0) return 0.0;
  const double counter = CounterOf(AchivementConfig::GetTypeAchivement(row.quest_ios_type));
  return std::clamp(counter / row.quest_ios_value, 0.0, 1.0) * kComplete;
}

// A report that fails leaves the entry pending, and so it is sent again with the next ones.
void OnReported(bool success, const std::string&, int index, double percent) {
  if (!success || percent < kComplete || !SaveGame::_this) return;
  auto& entries = SaveGame::Data().listAchivementDetail;
  if (index < std::ssize(entries)) entries[index].state = State::Complete;
}

void Report(int index, double percent) {
  GoogleService::_this->ReportAchivement(Achievements()[index].quest_android_id, index, percent, OnReported);
}

}  // namespace

void AchivementConfig::OnCreated() { _this = this; }

int AchivementConfig::GetTypeAchivement(const std::string& kindName) {
  const auto& kinds = Design()._FileVellora_Challenges._Sheetquest_achievement_type;
  for (int row = 0; row < kinds.totalData; ++row) {
    if (kinds[row].quest_id == kindName) return row;
  }
  return -1;
}

void AchivementConfig::CompleteAchivement(int index) {
  if (!GoogleService::_this->IsAuthenticated()) return;
  SaveGame::Data().listAchivementDetail.at(index).state = State::PreCompete;
  Report(index, kComplete);
}

void AchivementConfig::ReportAchivement() {
  if (!GoogleService::_this->IsAuthenticated()) return;
  auto& entries = SaveGame::Data().listAchivementDetail;
  const int count = std::min(static_cast<int>(entries.size()), Achievements().totalData);
  for (int index = 0; index < count; ++index) {
    auto& entry = entries[index];
    if (entry.state != State::Doing && entry.state != State::PreCompete) continue;
    const double percent = PercentOf(index);
    if (percent == 0.0) continue;
    entry._percent = std::max(entry._percent, static_cast<float>(percent));
    Report(index, percent);
  }
}

}  // namespace vellora
