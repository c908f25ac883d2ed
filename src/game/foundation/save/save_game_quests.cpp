// The challenge groups, their counters and score multipliers, and the rolling 15-minute score.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/quest_counters.h"
#include "game/foundation/save/save_game.h"
#include "game/services/analytics/engine_analytics_lumo_helper.h"
#include "platform/services.h"
#include "platform/social_network.h"

namespace vellora {
namespace {

using Record = SaveGame::DataSaveDetailNew;
using save::kQuestCounts;
using save::kQuestTotals;

// A slot of the rolling score covers one minute and counts as full when its `SecondEnd` reaches
// this.
constexpr float kSecondsPerSlot = 60;
// Index 14, the slot in which the cursor stays once the window has filled.
constexpr int kLastSlot = SaveGame::kScoreMinutes - 1;

const design::QuestRow& QuestRow(int group, int quest) {
  // The sheet lists the quests group after group, three rows each: quest 1 of group 2 is row 2 * 3
  // + 1 = 7.
  return Design()._FileVellora_Challenges._Sheetquest_design[group * SaveGame::kQuestsPerGroup + quest];
}

enumTypeQuest QuestKind(int group, int quest) { return Design().QuestKindOf(QuestRow(group, quest).quest_id); }

int LastGroup() {
  // Groups count from 0, so 30 rows make 10 groups and the last is 9. Rows that do not fill a
  // group are left out by the integer division.
  return Design()._FileVellora_Challenges._Sheetquest_design.totalData / SaveGame::kQuestsPerGroup - 1;
}

bool IsTrophyQuest(enumTypeQuest kind) {
  // Relies on `trophy_01` to `trophy_05` being consecutive in the enum; `trophy_06` is tested by
  // itself.
  return (kind >= enumTypeQuest::trophy_01 && kind <= enumTypeQuest::trophy_05) || kind == enumTypeQuest::trophy_06;
}

void ReportGroupReached(int group) {
  EngineAnalyticsLumoHelper::ANALYTIC_ANDROID_USER_COMPLETE_QUEST(group);
  platform::SocialNetwork& social = platform::Services::Get().Social();
  // If the network is not ready, this call only starts it, and the event for this group is not
  // sent to it.
  if (!social.IsInitialised()) return social.Initialise([] {});
  social.LogAppEvent("fb_mobile_achievement_unlocked", {{"fb_content_id", "fb_challenges_completed"},
                                                        {"fb_description", "fb_challenges_level"},
                                                        {"fb_level", fmt::format("Level {}", group)}});
}

}  // namespace

void SaveGame::SetNewQuestType(int currentGroup) {
  // `questType` must already have its three entries; `SyncChallenges` sizes it before the fitting
  // gets here.
  for (int quest = 0; quest < kQuestsPerGroup; ++quest)
    dataSaveDetail.questType.at(quest) = QuestKind(currentGroup, quest);
}

// When the design has changed a quest under the player's feet, the group's progress starts afresh.
void SaveGame::SysNewQuest(bool updateVersion_1) {
  if (updateVersion_1) return;
  const Record& data = dataSaveDetail;
  for (int quest = 0; quest < kQuestsPerGroup; ++quest) {
    // A finished quest is not compared, so a design change to it does not cost the player the
    // group's progress.
    if (data.questState.at(quest) != enumQuestState::Doing) continue;
    if (data.questType.at(quest) == QuestKind(data.currentQuestGroup, quest)) continue;
    // The counters are shared by the three quests, so one changed quest clears them all. The kinds
    // are rewritten right after, so the remaining passes find no difference and do not reset
    // again.
    ResetQuestVar();
    SetNewQuestType(data.currentQuestGroup);
  }
}

void SaveGame::ResetQuestVar() {
  Record& data = dataSaveDetail;
  // The tables hold pointers to members, so a counter listed there is cleared here and kept from
  // going negative in `FitAmounts`.
  for (const auto count : kQuestCounts) data.*count = 0;
  for (const auto total : kQuestTotals) data.*total = 0;
  data.listQuestScoreIn15MinDetail.assign(kScoreMinutes, {});

  for (int quest = 0; quest < kQuestsPerGroup; ++quest) {
    // Only `trophy_06` has a deadline, of `value_2` minutes from now. `currentQuestGroup` must
    // already name the new group when this runs.
    if (QuestKind(data.currentQuestGroup, quest) != enumTypeQuest::trophy_06) continue;
    return SetNextTimeResetCollectTrophy(QuestRow(data.currentQuestGroup, quest).value_2);
  }
}

void SaveGame::SetNextTimeResetCollectTrophy(int mimute) {
  dataSaveDetail.timeResetCollectTrophy = Clock::Now().AddMinutes(mimute);
}

// True as soon as the last group is reached, whether or not its quests are done.
bool SaveGame::IsCompleteQuestDesign() const { return dataSaveDetail.currentQuestGroup >= LastGroup(); }

bool SaveGame::CompleteGroupQuest() const {
  return std::ranges::count(dataSaveDetail.questState, enumQuestState::Doing) == 0;
}

bool SaveGame::HasQuest(enumTypeQuest questType) const {
  for (int quest = 0; quest < kQuestsPerGroup; ++quest) {
    if (dataSaveDetail.questState.at(quest) != enumQuestState::Doing) continue;
    // Only quests still in progress get this far, so a finished quest of this kind does not count.
    if (QuestKind(dataSaveDetail.currentQuestGroup, quest) == questType) return true;
  }
  return false;
}

// Marks the group's trophy quests as done, whatever their progress. `ComplateAllQuest` applies it
// to each group it enters, so these quests start out complete there.
void SaveGame::SetCompleteCollectTrophy() {
  for (int quest = 0; quest < kQuestsPerGroup; ++quest) {
    if (IsTrophyQuest(QuestKind(dataSaveDetail.currentQuestGroup, quest)))
      dataSaveDetail.questState.at(quest) = enumQuestState::Complete;
  }
}

void SaveGame::ComplateAllQuest() {
  int& group = dataSaveDetail.currentQuestGroup;
  if (IsCompleteQuestDesign()) {
    // The last group has no successor: its quests and counters stay as they are, and an index
    // beyond the end is pulled back.
    group = LastGroup();
    return;
  }
  SetNewQuestType(++group);
  dataSaveDetail.questState.assign(kQuestsPerGroup, enumQuestState::Doing);
  // Has to follow the assignment above, which would otherwise put the trophy quests back to
  // `Doing`.
  SetCompleteCollectTrophy();
  ResetQuestVar();
  ReportGroupReached(group);
}

// A group's multiplier is the reward for finishing it; the last group's is given in advance.
void SaveGame::ConfigCurrentMultiScore() {
  const int group = std::min(dataSaveDetail.currentQuestGroup, LastGroup());
  const bool isLast = IsCompleteQuestDesign();
  // The multiplier is read from the first row of a group. In group 3 of ten, the current one comes
  // from group 2 (row 6) and the next from group 3 (row 9); in group 9 both come from row 27. In
  // group 0 the current one is 1.
  CurrentMultiScore = group == 0 ? 1 : QuestRow(isLast ? group : group - 1, 0).score_multiplier;
  NextMultiScore = isLast ? CurrentMultiScore : QuestRow(group, 0).score_multiplier;
}

void SaveGame::ConfigIndexOfStoreQuest15Min() {
  int& cursor = currentIndexOfStoreQuest15MinScore = 0;
  // Stops at the first minute that is not full: ends of 60, 60 and 35 seconds put the cursor at 2.
  // The bound keeps it at 14 when all fifteen are full.
  while (cursor < kLastSlot && dataSaveDetail.listQuestScoreIn15MinDetail.at(cursor).SecondEnd >= kSecondsPerSlot)
    ++cursor;
}

void SaveGame::Quest15MinScoreEventCharacterDie(double scoreComplete, float secondEnd) {
  // Stores an unfinished minute without moving the cursor, so the next result for this slot
  // replaces it.
  dataSaveDetail.listQuestScoreIn15MinDetail.at(currentIndexOfStoreQuest15MinScore) = {
      std::min(secondEnd, kSecondsPerSlot), scoreComplete};
}

void SaveGame::OnCompelteIndexOfStorePool(double scoreComplete, const std::function<void(double)>& onTotal) {
  auto& minutes = dataSaveDetail.listQuestScoreIn15MinDetail;
  minutes.at(currentIndexOfStoreQuest15MinScore) = {kSecondsPerSlot, scoreComplete};
  // The first fourteen minutes only move the cursor on; a total needs all fifteen.
  if (currentIndexOfStoreQuest15MinScore < kLastSlot) {
    ++currentIndexOfStoreQuest15MinScore;
    return;
  }
  // Taken before the oldest minute is erased, so that it covers fifteen full minutes.
  const double total = GetCurrentQuest15MinScoreTotalScore();
  minutes.erase(minutes.begin());
  // A blank minute keeps the list at fifteen while the cursor stays at 14. The sixteenth minute
  // therefore lands in the last slot, and its total covers minutes 2 to 16.
  minutes.emplace_back();
  // Called last, when the list has already shifted; a caller may pass an empty function.
  if (onTotal) onTotal(total);
}

double SaveGame::GetCurrentQuest15MinScoreTotalScore() const {
  // Until the cursor reaches the last slot there is no full window, and the total reads as 0
  // rather than a partial sum.
  if (currentIndexOfStoreQuest15MinScore < kLastSlot) return 0;
  double total = 0;
  for (const QuestScoreIn15MinDetail& minute : dataSaveDetail.listQuestScoreIn15MinDetail) total += minute.ScoreGet;
  return total;
}

}  // namespace vellora
