/*
 * Runs the daily distance goal: it turns the day over once the reset time has passed, looks up the
 * goal and follows the run towards it. The saved state goes from Doing to PreCompete when the
 * distance is reached and to Complete when the reward is taken; the next turnover sets it back to
 * Doing. The place on the ladder lives in the save, the goal and progress in the object.
 */
#include "game/rewards/daily/daily_quest.h"

#include "engine/core/clock.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/run/road/segment_manager.h"
#include "game/screens/banners/effect_instant_game.h"

namespace vellora {
namespace {

using State = SaveGame::enumQuestState;

constexpr int kLastDay = 4;
constexpr int kLastGroup = 4;

SaveGame::DailyQuest& Record() { return SaveGame::Data().dailyQuest; }

// A claimed day moves the player up the ladder, unless a whole day was missed since; anything else moves down.
void TurnDayOver() {
  auto& save = SaveGame::Data();
  SaveGame::DailyQuest& quest = Record();
  TrophyManager::_this->RandMaxChestPerDay(save.maxRoadChestPerDay);

  const double daysLate = (Clock::Now() - quest.TimeToReset).TotalDays();
  // The exchange reopens the quest whatever its state was, so a reward that was reached but not
  // taken is gone.
  const bool claimed = std::exchange(quest.QuestState, State::Doing) == State::Complete;
  if (!claimed || daysLate > 1) {
    // Claimed but 2.5 days late adds 2 to dayNewApp; unclaimed adds 1, however late. Both step
    // down once, never below 0.
    save.dayNewApp += claimed ? static_cast<int>(daysLate) : 1;
    quest.CurrentIndex = std::max(quest.CurrentIndex - 1, 0);
  } else if (++quest.CurrentIndex > kLastDay) {
    // The index has gone from 4 to 5 and is put back to 4, so the last day repeats, each time with
    // the next group's goal until group 4 is reached.
    ++quest.CurrentDay5;
    quest.CurrentGroup = std::min(quest.CurrentGroup + 1, kLastGroup);
    quest.CurrentIndex = kLastDay;
  }
  quest.SetNextTimeReset();
}

}  // namespace

void DailyQuest::ConfigValue() {
  setDailyQuestActive();
  currentDistance = 0;
  currentPercentComplete = 0;
  if (Clock::Now() > Record().TimeToReset) TurnDayOver();

  const int day = Record().CurrentIndex;
  if (day < 0 || day > kLastDay) return;
  const auto& row =
      Design()._FileVellora_DailyQuest._SheetDaily_Quest[std::clamp(Record().CurrentGroup, 0, kLastGroup)];
  currentMaxDistance = std::array{row.day_1, row.day_2, row.day_3, row.day_4, row.day_5}[day];
}

void DailyQuest::UpdateDistance(double remaining, double distance) {
  const bool open = SaveGame::Data().IsTutorialComplete() && Record().QuestState == State::Doing && doingDailyQuest;
  if (!open || SegmentManager::_this->_isSpecialEvent) return;

  currentDistance = distance;
  // A goal of 0 counts as no progress, which avoids the division and never completes the quest.
  currentPercentComplete =
      currentMaxDistance == 0 ? 0 : Clamp01(static_cast<float>(distance) / static_cast<float>(currentMaxDistance));
  EffectInstantGame& banners = *EffectInstantGame::Instance;
  banners.UpdateDailyChallengeValue(remaining, currentPercentComplete);
  if (currentPercentComplete < 1) return;
  // Leaving Doing closes the check at the top, so later calls do not announce the reward again.
  Record().QuestState = State::PreCompete;
  banners.OutDailyChallenge();
  banners.AddDailyChallengeUnlock("Daily reward unlocked!");
}

void DailyQuest::OnGetRewardComplete() {
  if (CheckGetReward()) Record().QuestState = State::Complete;
}

bool DailyQuest::CheckGetReward() const { return Record().QuestState == State::PreCompete; }

void DailyQuest::setDailyQuestActive() { doingDailyQuest = SaveGame::Data().IsTutorialComplete(); }

}  // namespace vellora
