/*
 * Picks rewards at random from the design sheets and reads the amounts in promotion packs. The row
 * draws turn a sheet's percents into rising integer bounds and find the row that a single roll
 * falls in; -1 means that nothing could be drawn. The choice of a bonus slot works differently and
 * favours what the player holds least of. The week numbers and the lookup of a world's unlocking
 * segment stand apart from the draws.
 */
#include "game/rewards/draws/reward_design.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/road/texture_manager.h"
#include "game/shops/promotions/promotion_config.h"

namespace vellora {
namespace {

constexpr float kUnitsPerPercent = 1000;
constexpr double kCoinsPerHolding = 1000;
constexpr int kMainSlots = 3;
constexpr int kBonusSlots = 5;
constexpr int kIceWorldRow = 1;

// The first of the rising `bounds` that a random number below the last does not exceed.
int DrawAmong(const std::vector<int>& bounds) {
  if (bounds.empty() || bounds.back() <= 1) {
    Log::Error("A reward sheet has nothing to draw");
    return -1;
  }
  const int roll = Random::Range(1, bounds.back());
  // For bounds 50000, 80000 and 100000, a roll of 50000 takes the first and 50001 the second. A
  // row of weight 0 shares the bound before it and is never drawn. The roll is below the last
  // bound, so a winner is always found.
  const auto winner = std::ranges::find_if(bounds, [roll](int bound) { return bound >= roll; });
  return static_cast<int>(winner - bounds.begin());
}

int DrawRow(const auto& sheet) {
  std::vector<float> weights;
  for (const auto& row : sheet) weights.push_back(static_cast<float>(row.percent));
  return RewardDesign::DrawByWeight(weights);
}

const PromotionConfig::PromotionDetail& Pack(int promotion) {
  return PromotionConfig::Instance->Pack(Promotion{promotion});
}

int Unpack(PromotionConfig::Reward reward, int& kind) {
  kind = reward.kind;
  return reward.amount;
}

}  // namespace

RewardDesign& RewardDesign::Instance() {
  static RewardDesign instance;
  return instance;
}

int RewardDesign::DrawByWeight(std::span<const float> weights) {
  std::vector<int> bounds;
  float sum = 0;
  // The running sum is scaled, not each weight, so cut fractions do not add up: 50, 30 and 20
  // become 50000, 80000 and 100000. Weights need not total 100, but none may be negative, and
  // their sum times 1000 must fit an int.
  for (const float weight : weights) bounds.push_back(static_cast<int>((sum += weight) * kUnitsPerPercent));
  return DrawAmong(bounds);
}

int RewardDesign::GetIndexFreeGiftReward_1() { return DrawRow(Design()._FileVellora_FreeGift._SheetReward_1); }
int RewardDesign::GetIndexFreeGiftReward_2() { return DrawRow(Design()._FileVellora_FreeGift._SheetReward_2); }
int RewardDesign::GetIndexRewardDaily() { return DrawRow(Design()._FileVellora_DailyReward._SheetReward); }
int RewardDesign::GetIndexLargeReward() { return DrawRow(Design()._FileVellora_DailyReward._SheetLarge_Reward); }
int RewardDesign::GetIndexRewardSpecial_1() { return DrawRow(Design()._FileVellora_WeeklyTreasureHunt._SheetReward1); }
int RewardDesign::GetIndexRewardSpecial_2() { return DrawRow(Design()._FileVellora_WeeklyTreasureHunt._SheetReward2); }
int RewardDesign::GetIndexRewardSpecial_3() { return DrawRow(Design()._FileVellora_WeeklyTreasureHunt._SheetReward3); }
int RewardDesign::GetIndexChest_1() { return DrawRow(Design()._FileVellora_ChestInGame._Sheetchest_0); }
int RewardDesign::GetIndexChest_2() { return DrawRow(Design()._FileVellora_ChestInGame._Sheetchest_1); }
int RewardDesign::GetIndexChest_3() { return DrawRow(Design()._FileVellora_ChestInGame._Sheetchest_2); }

int RewardDesign::GetIndexCharaterBonusBox() {
  const auto& sheet = Design()._FileVellora_BonusBox._SheetBonus_Character;
  std::vector<int> rows;
  std::vector<float> weights;
  for (int row = 0; row < sheet.totalData; ++row) {
    const auto& skins = SaveGame::Data().listCharacterShop.at(sheet[row].character_index).ListSkin;
    // Rows whose skin is no longer locked are left out, and the chances of the remaining rows grow
    // in proportion.
    if (skins.at(sheet[row].skin_index).state != SaveGame::SkinCharacter::enumSkinState::isLock) continue;
    rows.push_back(row);
    weights.push_back(static_cast<float>(sheet[row].percent));
  }
  const int drawn = rows.empty() ? -1 : DrawByWeight(weights);
  // The draw counts only the kept rows, so it is mapped back: with rows 2 and 5 kept, a draw of 1
  // returns 5.
  return drawn < 0 ? -1 : rows[drawn];
}

// Returns a slot from 1 to 5, or 0 for an unknown promotion or a pack without bonuses. Slots are
// ranked by how much of their kind the player holds, and the pick is made at the lowest value.
int RewardDesign::GetIndexBonus(int promotion) {
  if (promotion < 0 || promotion >= std::ssize(PromotionConfig::Instance->_promotionDetail)) return 0;
  std::vector<Bonus> slots;
  for (int slot = 1; slot <= kBonusSlots; ++slot) {
    int kind = 0;
    GetBonusValueRewardPromo(promotion, slot, kind);
    if (kind != 0) slots.push_back({slot, GetValueRewardPromo(kind)});
  }
  if (slots.empty()) return 0;

  // Which of several tied slots can win depends on the order that this exchange sort leaves.
  for (auto first = slots.begin(); first != slots.end(); ++first) {
    for (auto later = first + 1; later != slots.end(); ++later) {
      if (later->_value < first->_value) std::iter_swap(first, later);
    }
  }
  const int tied = static_cast<int>(std::ranges::count(slots, slots[0]._value, &Bonus::_value));
  return slots[Random::Range(0, tied - 1)]._index;
}

int RewardDesign::GetValueRewardPromo(int kind) {
  const auto& save = SaveGame::Data();
  const auto whole = [](double amount) {
    // Capped before the cast, because converting a double too large for an int is undefined.
    return static_cast<int>(std::min<double>(amount, std::numeric_limits<int>::max()));
  };
  switch (static_cast<RewardPromo>(kind)) {
    case RewardPromo::Coin:
      // Coins count in thousands, so 4500 of them rank as 4 beside the plain counts of the other
      // kinds.
      return whole(save.currentCoin / kCoinsPerHolding);
    case RewardPromo::Star:
      return whole(save._star);
    case RewardPromo::Slo_mo:
      return save._numTimeShift;
    case RewardPromo::Coin_magnet:
      return save._numActiveCoin;
    case RewardPromo::Head_start:
      return save._numHeadStart;
    case RewardPromo::Score_doubler:
      return save._numDoubleScore;
    default:
      // A kind without a case here ranks as 0, level with one the player has run out of.
      return 0;
  }
}

bool RewardDesign::IsValidRewardPromo(int value) {
  return value > 0 && value <= static_cast<int>(RewardPromo::Star_doubler);
}

int RewardDesign::GetMainValueRewardPromo(int promotion, int index, int& kind) {
  // Slots count from 1. An index out of range gives 0 and leaves kind untouched, so the caller has
  // to set it beforehand, as GetIndexBonus does.
  return index >= 1 && index <= kMainSlots ? Unpack(Pack(promotion).Main(index), kind) : 0;
}

int RewardDesign::GetBonusValueRewardPromo(int promotion, int index, int& kind) {
  return index >= 1 && index <= kBonusSlots ? Unpack(Pack(promotion).Bonus(index), kind) : 0;
}

int RewardDesign::GetAreaUnlockWorld(int world) {
  if (world != TextureManager::Ice_Map) return 0;
  const std::string& wanted = Design()._FileVellora_World._SheetWorld[kIceWorldRow].Area_to_unlock;
  for (const auto& area : Design()._FileVellora_Overall._SheetDori_Area) {
    // The two sheets are joined by the area's name; a name that is not found gives 0, as does any
    // world but the ice one.
    if (area.Area == wanted) return area.Segment_ID;
  }
  return 0;
}

int RewardDesign::GetWeeksInYear(DateTime date) {
  const int firstWeekday = static_cast<int>(DateTime(date.Year(), 1, 1).DayOfWeek());
  // Week 1 starts with the year and may be short: if the year opens on a Wednesday, 3, day 4 gives
  // (3 + 3) / 7 + 1 = 1 and day 5, a Sunday, gives 2.
  return (date.DayOfYear() - 1 + firstWeekday) / 7 + 1;
}

int RewardDesign::WeekOfYearISO8601(DateTime date) {
  const int weekday = date.DayOfWeek() == Weekday::Sunday ? 7 : static_cast<int>(date.DayOfWeek());
  // A week belongs to the year that holds its Thursday. A Sunday that is day 3 steps back three
  // days into the year before; if that is day 365, the week is 364 / 7 + 1 = 53.
  const DateTime thursday = date.AddDays(4 - weekday);
  return (thursday.DayOfYear() - 1) / 7 + 1;
}

}  // namespace vellora
