/*
 * Turns quest ids and saved counters into what the rows display. An id becomes a kind, whose
 * number is also its row in the sheet of quest types; that row supplies the description, and
 * RowText puts the goal into it. Progress takes another path: CountOf finds the counter for a
 * kind, and GetPercentComplete sets it against the goal. Both paths tolerate the unknown, with an
 * empty text or a count of zero.
 */
#include "game/rewards/quests/quest_hud_manager.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/game_over/hud_manager.h"

namespace vellora {
namespace {

using Save = SaveGame::DataSaveDetailNew;
using enum enumTypeQuest;

// The kinds that count across runs, and where. The others exist only within a run.
struct Counter {
  enumTypeQuest kind;
  std::variant<int Save::*, double Save::*> member;
};
// The first entry for a kind wins, so a kind should be listed once. Two kinds may share a counter,
// as trophy_03 and trophy_06 do.
constexpr Counter kCounters[] = {
    {land_02, &Save::countPerfectLanding},
    {score_02, &Save::totalScorePoint},
    {jump_02, &Save::countPerfectJump},
    {landtrick_05, &Save::countLandingWhileDrivingLeft},
    {landtrick_06, &Save::countLandingWhileDrivingRight},
    {landtrick_11, &Save::countPerfectLandingWhileDrivingLeft},
    {landtrick_12, &Save::countPerfectLandingWhileDrivingRight},
    {coin_02, &Save::totalCoinCollect},
    {coin_04, &Save::totalCoinCollectWhileJumping},
    {coin_07, &Save::countPerfectGrinds},
    {chasm_03, &Save::countDiveAcrossChasm},
    {trophy_03, &Save::countTrophyTake},
    {trophy_06, &Save::countTrophyTake},
    {trophy_05, &Save::countTrophyTakeAtNight},
    {combo_land_jump_03, &Save::countComboJumpAfterLanding},
    {moment_land_jump_03, &Save::countMomentLandJump},
    {moment_land_jump_06, &Save::countPerfectMomentLandJump},
    {ziczac_03, &Save::countZicZac},
    {combo_charm_land_03, &Save::countComboCharmLand},
    {land_05, &Save::countPerfectLandingWhenSun},
    {land_06, &Save::countPerfectLandingWhenNoSunMoon},
    {jump_07, &Save::countPerfectJumpWhenMoon},
    {hit_sandfall_2, &Save::countHitSandFall},
    {hit_sandfall_4, &Save::countHitSandFallOnAir},
    {bonus_score_01, &Save::bonusScorePoint},
    {treasure_box_01, &Save::countTreasure},
    {treasure_box_02, &Save::countGoldTreasure},
    {single_touch_02, &Save::countLanding},
    {single_touch_05, &Save::countPerfectOneTouch},
    {double_jump_02, &Save::countDoubleJump},
    {double_jump_05, &Save::countPerfectDoubleJump},
    {triple_jump_02, &Save::countTripleJump},
    {triple_jump_05, &Save::countPerfectTripleJump},
};

double CountOf(enumTypeQuest kind) {
  const Save& save = SaveGame::Data();
  if (kind == score_03) return SaveGame::_this->GetCurrentQuest15MinScoreTotalScore();
  // Counts the characters owned now, so it needs no counter of its own.
  if (kind == coinspent_02)
    return static_cast<double>(std::ranges::count_if(save.listCharacterShop, &SaveGame::CharacterShop::IsOwned));
  const Counter* counter = std::ranges::find(kCounters, kind, &Counter::kind);
  // A kind that exists only within a run has no progress here and stays at 0 percent.
  if (counter == std::end(kCounters)) return 0;
  // The visit reads an int or a double member alike, and hands both on as a double.
  return std::visit([&](auto member) { return static_cast<double>(save.*member); }, counter->member);
}

}  // namespace

int QuestHudManager::GetTypeQuest(std::string_view id) { return static_cast<int>(Design().QuestKindOf(id)); }

const design::QuestTypeRow* QuestHudManager::GetQuestTypeDetail(std::string_view id) {
  const int row = GetTypeQuest(id);
  // The check comes first because -1 must not be used as an index.
  return row < 0 ? nullptr : &Design()._FileVellora_Challenges._Sheetquest_type[row];
}

std::string QuestHudManager::GetTimeString(int seconds) {
  const int minutes = seconds / 60;
  std::string rest = fmt::format("{} seconds", seconds % 60);
  // 45 gives "45 seconds", 120 gives "2 minutes" and 90 gives "1 minute 30 seconds".
  if (minutes == 0) return rest;
  const std::string whole = fmt::format("{} {}", minutes, minutes == 1 ? "minute" : "minutes");
  return seconds % 60 == 0 ? whole : whole + ' ' + rest;
}

std::string QuestHudManager::RowText(const design::QuestRow& quest, float percent) {
  const design::QuestTypeRow* type = GetQuestTypeDetail(quest.quest_id);
  if (!type) return "";
  const std::string suffix = ProgressSuffix(percent);
  // This kind's goal is a duration, so it is spelled out as minutes and seconds.
  if (Design().QuestKindOf(quest.quest_id) == survice_01) {
    return FormatText(type->quest_description, GetTimeString(quest.value), quest.value_2) + suffix;
  }
  // A number, so that the text's own form groups its digits.
  return FormatText(type->quest_description, quest.value, quest.value_2) + suffix;
}

std::string QuestHudManager::ProgressSuffix(float percent) {
  // The fraction is cut off, not rounded: 99.9 shows as 99%, while 0.5 and 100 show nothing.
  return percent >= 1 && percent < 100 ? FormatText(" ({0}%)", static_cast<int>(percent)) : "";
}

float QuestHudManager::GetPercentComplete(enumTypeQuest kind, float goal) {
  // A goal of zero would divide by zero. Otherwise 5 of 20 gives 25, and 30 of 20 is held at 100.
  return goal == 0 ? 0 : Clamp01(static_cast<float>(CountOf(kind)) / goal) * 100;
}

}  // namespace vellora
