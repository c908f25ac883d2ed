// Turns the runner's counters into the progress of quests and achievements, and keeps them in the save.
#include <algorithm>

#include "engine/core/clock.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/quests/quest_hud_manager.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/sun_follow.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/services/game_services/achivement_config.h"

namespace vellora {
namespace {

using save::enumQuestState;

// Percent clamps before it multiplies, so a reached goal gives exactly this value and the
// comparisons with it hold.
constexpr float kComplete = 100;

// Each counter that outlasts a run, with its place in the save.
void ForEachSaved(QuestCounters& c, save::DataSaveDetailNew& data, const auto& visit) {
  // Loading, storing and resetting all walk this one list, so a counter added here takes part in
  // all three. A counter left out starts again from its default at each ResetQuestVar.
  visit(c._varQuestPerfectLanding.totalInGame, data.countPerfectLanding);
  visit(c._varQuestPerfectLanding.totalWhenSun, data.countPerfectLandingWhenSun);
  visit(c._varQuestPerfectLanding.totalWhenNoSunMoon, data.countPerfectLandingWhenNoSunMoon);
  visit(c._varQuestScorePoint.totalInGame, data.totalScorePoint);
  visit(c._varQuestPerfectJump.totalInGame, data.countPerfectJump);
  visit(c._varQuestPerfectJump.totalWhenMoon, data.countPerfectJumpWhenMoon);
  visit(c._varQuestLandTrick.totalFromTheLeft, data.countLandingWhileDrivingLeft);
  visit(c._varQuestLandTrick.totalFromTheRight, data.countLandingWhileDrivingRight);
  visit(c._varQuestLandTrick.totalPerfectFromTheLeft, data.countPerfectLandingWhileDrivingLeft);
  visit(c._varQuestLandTrick.totalPerfectFromTheRight, data.countPerfectLandingWhileDrivingRight);
  visit(c._varQuestCollectCoin.totalInGame, data.totalCoinCollect);
  visit(c._varQuestCollectCoin.whileJumpingTotalInGame, data.totalCoinCollectWhileJumping);
  visit(c._varQuestPerfectGrinds.totalInGame, data.countPerfectGrinds);
  visit(c._varQuestAcrossAChasm.totalInGame, data.countDiveAcrossChasm);
  visit(c._varQuestTrophy.totalInGame, data.countTrophyTake);
  visit(c._varQuestTrophy.totalInGameAtNight, data.countTrophyTakeAtNight);
  visit(c._varQuestComboJumpAfterLanding.totalInGame, data.countComboJumpAfterLanding);
  visit(c._varQuestMomentLandJump.totalInGame, data.countMomentLandJump);
  visit(c._varQuestMomentLandJump.totalPerfectInGame, data.countPerfectMomentLandJump);
  visit(c._varQuestComboCharmLand.totalInGame, data.countComboCharmLand);
  visit(c._varQuestHitSandFall.totalHitInGame, data.countHitSandFall);
  visit(c._varQuestHitSandFall.totalHitOnAirInGame, data.countHitSandFallOnAir);
  visit(c._varQuestBonusScore.totalInGame, data.bonusScorePoint);
  visit(c._varQuestLanding.totalInGame, data.countLanding);
  visit(c._varQuestPerfectOneTouch.totalInGame, data.countPerfectOneTouch);
  visit(c._varQuestDoubleJump.totalInGame, data.countDoubleJump);
  visit(c._varQuestTripleJump.totalInGame, data.countTripleJump);
  visit(c._varQuestPerfectDoubleJump.totalInGame, data.countPerfectDoubleJump);
  visit(c._varQuestPerfectTripleJump.totalInGame, data.countPerfectTripleJump);
}

// The same scheme for achievements. The overload is chosen by the type of the counters, so the
// callers look alike for both.
void ForEachSaved(AchievementCounters& c, save::DataSaveDetailNew& data, const auto& visit) {
  visit(c.score, data.achivementScorePoint);
  visit(c.scoreOnAir, data.achivementScorePointOnAir);
  visit(c.secondsPlayed, data.achivementSecondPlay);
  visit(c.perfectJumps, data.achivementCountPerfectJump);
  visit(c.perfectLandings, data.achivementCountPerfectLanding);
  visit(c.coins, data.achivementCoinCollect);
  visit(c.stars, data.achivementTrophyTake);
}

// Both visitors take the counter first and the saved field second, and differ only in the
// direction of the copy.
constexpr auto kLoad = [](auto& counter, const auto& saved) { counter = saved; };
// The cast goes to the type of the saved field, so a fraction is dropped where that field is an
// integer.
constexpr auto kStore = []<class T>(const auto& counter, T& saved) { saved = static_cast<T>(counter); };

// 3 of 4 gives 75, and 9 of 4 is cut to 100. A goal of 0 gives 0, so a row without a goal does not
// complete by itself.
float Percent(double counter, double goal) {
  return goal == 0 ? 0 : kComplete * static_cast<float>(std::clamp(counter / goal, 0.0, 1.0));
}

}  // namespace

// Overwrites the lasting counters in memory, so progress that has not been stored is lost. The
// counters of the single run are not touched.
void MainCharacter::SynQuestCheckFromSave() { ForEachSaved(_varQuestCheck, SaveGame::Data(), kLoad); }

void MainCharacter::SynQuestCheckToSave() {
  // What is done in the tutorial stays in memory and does not reach the saved totals.
  if (!InTutorial()) ForEachSaved(_varQuestCheck, SaveGame::Data(), kStore);
}

void MainCharacter::SynAchivementCheckFromSave() {
  // The load also brings in the score, which is why it is cleared afterwards and not before.
  ForEachSaved(_varAchivementCheck, SaveGame::Data(), kLoad);
  _varAchivementCheck.score = 0;  // its achievements are for a single run
}

void MainCharacter::SynAchivementCheckToSave() {
  if (!InTutorial()) ForEachSaved(_varAchivementCheck, SaveGame::Data(), kStore);
}

// Everything starts afresh but the counters that outlast a run.
void MainCharacter::ResetQuestVar() {
  // The lasting counters are put aside, everything is set to its default, and then they are put
  // back. The save passed along only satisfies the visitor's signature, as neither pass uses the
  // saved values.
  save::DataSaveDetailNew& data = SaveGame::Data();
  // One type for counters of different types; a double holds whole numbers exactly up to 2 to the
  // power of 53.
  std::vector<double> kept;
  ForEachSaved(_varQuestCheck, data, [&](const auto& counter, const auto&) { kept.push_back(counter); });
  // This also clears the survival time, the longest rows and the optional start of the run without
  // a touch.
  _varQuestCheck = {};
  auto next = kept.begin();
  // The values have no names, only their order. Both passes visit the same list, so the n-th value
  // returns to the n-th counter.
  ForEachSaved(_varQuestCheck, data, [&]<class T>(T& counter, const auto&) { counter = static_cast<T>(*next++); });

  // The treasure counts live in the save and not in the counters, so the assignment above did not
  // reach them. GetPercentComplete reads them from there.
  data.countTreasure = data.countGoldTreasure = 0;
  CoinCollectInSegment = _countShortMomentJump = 0;
  hasMissCoin = _statusInARow = _stateCheckMomentJump = beginCheckDouble = hasJump = false;
  _checkJumpType = TYPE_JUMP_SHORT;

  // The quest over 15 minutes is not in the list of lasting counters, so its score and second are
  // fetched again from the save after the reset. An index outside the list makes at() throw.
  const auto& minute = data.listQuestScoreIn15MinDetail.at(SaveGame::_this->GetCurrentIndexOfStoreQuest15Min());
  QuestCounters::ScorePoint& score = _varQuestCheck._varQuestScorePoint;
  score.quest15MinCurrentScore = minute.ScoreGet;
  score.quest15MinCurrentSecond = minute.SecondEnd;
  score.currentQuest15MinTotalScore = SaveGame::_this->GetCurrentQuest15MinScoreTotalScore();
  // Takes over the current group number too, which is what stops SyncQuestGroup from resetting
  // again in the next frame.
  LoadQuestGroup();
}

// The sheet is cut into consecutive groups, each as long as the saved list of states. With 3
// states, group 2 takes rows 6, 7 and 8.
void MainCharacter::LoadQuestGroup() {
  const save::DataSaveDetailNew& data = SaveGame::Data();
  const auto& rows = Design()._FileVellora_Challenges._Sheetquest_design;
  const int count = static_cast<int>(data.questState.size());
  _questGroup = data.currentQuestGroup;
  // All slots are filled before the rows are read, so a slot for which the sheet has no row keeps
  // the state None and is skipped by the check during the run.
  listQuestStatus.assign(count, {enumQuestState::None, enumTypeQuest::unknow});
  // The second condition ends the loop at the end of the sheet when the last group is short or the
  // group number is too high.
  for (int i = 0; i < count && _questGroup * count + i < rows.totalData; ++i) {
    const design::QuestRow& row = rows[_questGroup * count + i];
    listQuestStatus[i] = {data.questState[i], Design().QuestKindOf(row.quest_id), 0, row,
                          QuestHudManager::RowText(row)};
  }
}

void MainCharacter::SyncQuestGroup() {
  // Called in every frame but cheap: the numbers differ only until LoadQuestGroup has copied the
  // new one.
  if (_questGroup == SaveGame::Data().currentQuestGroup) return;
  // The reset keeps the lasting counters as they stand in memory, so the saved values have to be
  // loaded first for the new group to start from them.
  SynQuestCheckFromSave();
  ResetQuestVar();
  hasQuestTimeCollecetTrophy = SaveGame::_this->HasQuest(enumTypeQuest::trophy_06);
}

// The index is used only to look up the saved state, while the kind picks the counter. Most kinds
// compare that counter with the goal of the row; those that use once ignore the goal and are full
// at the first success.
float MainCharacter::GetPercentComplete(int index, enumTypeQuest kind, float goal) const {
  const save::DataSaveDetailNew& data = SaveGame::Data();
  // A finished quest stays at 100 even after its counters have been reset.
  if (data.questState.at(index) == enumQuestState::Complete) return kComplete;

  const auto once = [](double counter) { return Percent(counter, 1); };
  const auto of = [goal](double counter) { return Percent(counter, goal); };
  const QuestCounters& c = _varQuestCheck;
  const auto& side = c._varQuestLandTrick;
  const auto& moment = c._varQuestMomentLandJump;
  const float survived = c._varQuestSurvice.timeSurvice;
  // While the hint counter is 1 or less, run_not_touch_01 makes no progress.
  const bool pastFirstHint = SegmentManager::_this->CurrentHintHighJumpPass > 1;

  // clang-format off
  switch (kind) {
    using enum enumTypeQuest;
    case land_01:             return once(c._varQuestPerfectLanding.totalInOneRun);
    case land_02:             return of(c._varQuestPerfectLanding.totalInGame);
    // The best row of the run and not the present one, so a broken row does not lower the
    // percentage.
    case land_03:             return of(c._varQuestPerfectLanding.maxInRow);
    case land_04:             return of(c._varQuestPerfectLanding.totalInOneRun);
    case land_05:             return of(c._varQuestPerfectLanding.totalWhenSun);
    case land_06:             return of(c._varQuestPerfectLanding.totalWhenNoSunMoon);
    case score_01:            return of(c._varQuestScorePoint.totalInOneRun);
    case score_02:            return of(c._varQuestScorePoint.totalInGame);
    case score_03:            return of(c._varQuestScorePoint.currentQuest15MinTotalScore);
    case jump_01:             return once(c._varQuestPerfectJump.totalInOneRun);
    case jump_02:             return of(c._varQuestPerfectJump.totalInGame);
    case jump_03:             return of(c._varQuestPerfectJump.maxInRow);
    case jump_04:             return of(c._varQuestPerfectJump.totalInOneRun);
    case jump_07:             return of(c._varQuestPerfectJump.totalWhenMoon);
    case landtrick_01:        return once(side.countFromTheLeft);
    case landtrick_02:        return once(side.countFromTheRight);
    case landtrick_03:        return of(side.countFromTheLeft);
    case landtrick_04:        return of(side.countFromTheRight);
    case landtrick_05:        return of(side.totalFromTheLeft);
    case landtrick_06:        return of(side.totalFromTheRight);
    case landtrick_07:        return once(side.countPerfectFromTheLeft);
    case landtrick_08:        return once(side.countPerfectFromTheRight);
    case landtrick_09:        return of(side.countPerfectFromTheLeft);
    case landtrick_10:        return of(side.countPerfectFromTheRight);
    case landtrick_11:        return of(side.totalPerfectFromTheLeft);
    case landtrick_12:        return of(side.totalPerfectFromTheRight);
    case coin_01:             return of(c._varQuestCollectCoin.totalInOneRun);
    case coin_02:             return of(c._varQuestCollectCoin.totalInGame);
    case coin_03:             return of(c._varQuestCollectCoin.whileJumpingTotalInOneRun);
    case coin_04:             return of(c._varQuestCollectCoin.whileJumpingTotalInGame);
    case coin_05:             return once(c._varQuestPerfectGrinds.totalInOneRun);
    case coin_06:             return of(c._varQuestPerfectGrinds.totalInOneRun);
    case coin_07:             return of(c._varQuestPerfectGrinds.totalInGame);
    case coin_08:             return once(c._varQuestDontMissCoin.totalInOneRun);
    // Read from the save and not from a counter: characters unlocked before the quest began count
    // as well.
    case coinspent_02:        return of(SaveGame::_this->CountCharacterUnlock());
    case chasm_01:            return once(c._varQuestAcrossAChasm.totalInOneRun);
    case chasm_02:            return of(c._varQuestAcrossAChasm.totalInOneRun);
    case chasm_03:            return of(c._varQuestAcrossAChasm.totalInGame);
    case survice_01:          return of(survived);
    // The goal is the length of one day and night cycle, whatever value the row holds.
    case survice_02:          return Percent(survived, SunFollow::_this->DayNightCycleTime);
    case trophy_01:           return once(c._varQuestTrophy.totalInOneRun);
    case trophy_02:           return of(c._varQuestTrophy.totalInOneRun);
    case trophy_03:           return of(c._varQuestTrophy.totalInGame);
    case trophy_04:           return once(c._varQuestTrophy.totalInOneRunAtNight);
    case trophy_05:           return of(c._varQuestTrophy.totalInGameAtNight);
    case trophy_06:           return of(c._varQuestTrophy.totalInGame);
    case combo_land_jump_01:  return once(c._varQuestComboJumpAfterLanding.totalInOneRun);
    case combo_land_jump_02:  return of(c._varQuestComboJumpAfterLanding.totalInOneRun);
    case combo_land_jump_03:  return of(c._varQuestComboJumpAfterLanding.totalInGame);
    case moment_land_jump_01: return once(moment.totalInOneRun);
    case moment_land_jump_02: return of(moment.totalInOneRun);
    case moment_land_jump_03: return of(moment.totalInGame);
    case moment_land_jump_04: return once(moment.totalPerfectInOneRun);
    case moment_land_jump_05: return of(moment.totalPerfectInOneRun);
    case moment_land_jump_06: return of(moment.totalPerfectInGame);
    case combo_charm_land_01: return once(c._varQuestComboCharmLand.totalInOneRun);
    case combo_charm_land_02: return of(c._varQuestComboCharmLand.totalInOneRun);
    case combo_charm_land_03: return of(c._varQuestComboCharmLand.totalInGame);
    case hit_sandfall_1:      return once(c._varQuestHitSandFall.totalHitInOneRun);
    case hit_sandfall_2:      return of(c._varQuestHitSandFall.totalHitInGame);
    case hit_sandfall_3:      return once(c._varQuestHitSandFall.totalHitOnAirInGame);
    case hit_sandfall_4:      return of(c._varQuestHitSandFall.totalHitOnAirInGame);
    case bonus_score_01:      return of(c._varQuestBonusScore.totalInGame);
    case bonus_score_02:      return of(c._varQuestBonusScore.totalInOneRun);
    // The treasure kinds read the save directly; ResetQuestVar sets both counts to zero there.
    case treasure_box_01:     return once(data.countTreasure);
    case treasure_box_02:     return once(data.countGoldTreasure);
    // The optional holds the survival time from which the run is measured. With 50 seconds
    // survived and a start at 20, the result is 30, or 75 percent of a goal of 40. Without a
    // start, the survival time is subtracted from itself and gives 0.
    case run_not_touch_01:    return pastFirstHint ? of(survived - c._varQuestRunNotTouch.value_or(survived)) : 0;
    // These single successes are looked up in the total that outlasts a run, so one from an
    // earlier run is enough, unlike land_01, whose counter begins afresh.
    case single_touch_01:     return once(c._varQuestLanding.totalInGame);
    case single_touch_02:     return of(c._varQuestLanding.totalInGame);
    case single_touch_03:     return of(c._varQuestLanding.totalInOneRun);
    case single_touch_04:     return once(c._varQuestPerfectOneTouch.totalInGame);
    case single_touch_05:     return of(c._varQuestPerfectOneTouch.totalInGame);
    case single_touch_06:     return of(c._varQuestPerfectOneTouch.totalInOneRun);
    case double_jump_01:      return once(c._varQuestDoubleJump.totalInGame);
    case double_jump_02:      return of(c._varQuestDoubleJump.totalInGame);
    case double_jump_03:      return of(c._varQuestDoubleJump.totalInOneRun);
    case double_jump_04:      return once(c._varQuestPerfectDoubleJump.totalInGame);
    case double_jump_05:      return of(c._varQuestPerfectDoubleJump.totalInGame);
    case double_jump_06:      return of(c._varQuestPerfectDoubleJump.totalInOneRun);
    case triple_jump_01:      return once(c._varQuestTripleJump.totalInGame);
    case triple_jump_02:      return of(c._varQuestTripleJump.totalInGame);
    case triple_jump_03:      return of(c._varQuestTripleJump.totalInOneRun);
    case triple_jump_04:      return once(c._varQuestPerfectTripleJump.totalInGame);
    case triple_jump_05:      return of(c._varQuestPerfectTripleJump.totalInGame);
    case triple_jump_06:      return of(c._varQuestPerfectTripleJump.totalInOneRun);
    // A kind without a case, such as unknow, makes no progress.
    default:                  return 0;
  }
  // clang-format on
}

// True when the quest has reached its goal.
bool MainCharacter::UpdateQuestStatus(int index) {
  // The list and the saved states share their index, and at() throws when it lies outside either
  // of them.
  varQuestStatus& quest = listQuestStatus.at(index);
  quest.PercentComplete = GetPercentComplete(index, quest.typeQuest, static_cast<float>(quest.questDetail.value));
  if (quest.PercentComplete < kComplete) return false;
  // The two copies part here: the list says PreCompete while the save says Complete. Since neither
  // is Doing any longer, CheckHasQuestCompleteInstance does not announce the quest a second time.
  quest.state = enumQuestState::PreCompete;
  SaveGame::Data().questState.at(index) = enumQuestState::Complete;
  return true;
}

void MainCharacter::CheckHasQuestCompleteInstance() {
  if (IsReplaying() || InTutorial()) return;
  for (int i = 0; i < std::ssize(listQuestStatus); ++i) {
    // Both copies must be open, because the saved state can change while the list still holds the
    // one read by LoadQuestGroup.
    const bool open =
        listQuestStatus[i].state == enumQuestState::Doing && SaveGame::Data().questState.at(i) == enumQuestState::Doing;
    if (!open || !UpdateQuestStatus(i)) continue;
    // The counters follow the new state into the save data at once, so that the two agree. This
    // happens for each quest completed, even for several in one frame.
    SynQuestCheckToSave();
    EffectInstantGame::Instance->AddQuestComplete(listQuestStatus[i].Text);
  }
}

bool MainCharacter::CheckQuestComplete() {
  bool any = false;
  for (int i = 0; i < std::ssize(listQuestStatus); ++i) {
    // The call stands on the right of |=, which does not short-circuit, so the remaining quests
    // are still updated after one has been completed. The comparison relies on the order of the
    // states in the enum. Unlike the check during the run, this neither stores the counters nor
    // shows a banner.
    if (listQuestStatus[i].state < enumQuestState::Complete) any |= UpdateQuestStatus(i);
  }
  return any;
}

// The row gives a kind and a goal, and the kind is the index into the array of counters below. A
// new kind needs its counter at the matching place.
float MainCharacter::GetAchivementPercentComplete(int index) const {
  // The goal for playing time is in hours: 5400 seconds count as 1.5, which is 50 percent of a
  // goal of 3.
  constexpr double kSecondsPerHour = 3600;
  const design::AchievementRow& row = Design()._FileVellora_Challenges._Sheetachievements[index];
  // The factor 1.0 below turns counts into doubles, as a braced list of doubles refuses integer
  // variables.
  const AchievementCounters& c = _varAchivementCheck;
  // In the order of AchivementConfig::enumTypeAchivement.
  const double counters[] = {c.secondsPlayed / kSecondsPerHour, c.score, c.scoreOnAir, 1.0 * c.perfectJumps,
                             1.0 * c.perfectLandings,           c.coins, 1.0 * c.stars};
  const int kind = AchivementConfig::GetTypeAchivement(row.quest_ios_type);
  // A kind outside the array gives 0 and not a read past its end.
  return kind >= 0 && kind < std::ssize(counters) ? Percent(counters[kind], row.quest_ios_value) : 0;
}

void MainCharacter::CheckHasAchivementCompleteInstance() {
  if (IsReplaying() || InTutorial()) return;
  const std::vector<save::AchivementDetail>& achievements = SaveGame::Data().listAchivementDetail;
  for (int i = 0; i < std::ssize(achievements); ++i) {
    // Nothing here changes the state. That is left to CompleteAchivement, and an achievement still
    // Doing afterwards would be handed over again at the next check.
    if (achievements[i].state == enumQuestState::Doing && GetAchivementPercentComplete(i) >= kComplete) {
      AchivementConfig::_this->CompleteAchivement(i);
    }
  }
}

void MainCharacter::UpdateTimeCollectTrophy() {
  // The flag spares the look at the clock when the group has no trophy_06 quest.
  if (!hasQuestTimeCollecetTrophy || Clock::Now() < SaveGame::Data().timeResetCollectTrophy) return;
  _varQuestCheck._varQuestTrophy.totalInGame = 0;
  const auto quest = std::ranges::find(listQuestStatus, enumTypeQuest::trophy_06, &varQuestStatus::typeQuest);
  // The next deadline is derived from the second value of the quest's row. If the list has no such
  // quest, the old deadline stays.
  if (quest != listQuestStatus.end()) SaveGame::_this->SetNextTimeResetCollectTrophy(quest->questDetail.value_2);
}

void MainCharacter::ResetTrophyCollect_6() {
  // Both copies are cleared, so neither a later load nor a later store can bring the old count
  // back.
  _varQuestCheck._varQuestTrophy.totalInGame = SaveGame::Data().countTrophyTake = 0;
}

// What the score counters stand at, for a head start to add its running total to.
void MainCharacter::GetQuestValue() {
  // A head start reports 30 and then 50 as totals, not as gains. From a snapshot of 100, AddScore
  // makes that 130 and then 150; adding to the live counter would give 180.
  const QuestCounters::ScorePoint& score = _varQuestCheck._varQuestScorePoint;
  oldValueRelicQuest = GetValueRelicQuest();
  valueQuest_1 = score.totalInOneRun;
  valueQuest_2 = score.totalInGame;
  valueQuest_3 = score.quest15MinCurrentScore;
  valueQuest_4 = _varAchivementCheck.score;
  valueQuest_5 = _varAchivementCheck.scoreOnAir;
}

}  // namespace vellora
