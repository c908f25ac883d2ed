// The rule book of random rewards and of what a promotion holds. It reads the tables and the save, and changes neither.
#pragma once

#include <span>

#include "engine/core/date_time.h"

namespace vellora {

class RewardDesign {
 public:
  // A candidate of the welcome box's character draw; `_percent` is its cumulative weight.
  struct CharReward {
    int _index = -1;
    int _skin = -1;
    int _percent = -1;
  };
  // A bonus slot of a promotion, and how much of its reward the player holds.
  struct Bonus {
    int _index = 0;
    int _value = 0;
  };
  // The numbers are those of the promotion catalogue.
  enum class RewardPromo {
    None,
    Character,
    Coin,
    Star,
    Slo_mo,
    Coin_magnet,
    Head_start,
    Score_doubler,
    Coin_tripler,
    Star_doubler
  };
  enum class PowerItems { Coin_Magnet, Star_Magnet, Slo_Mo, Double_Score, Head_Start };

  static RewardDesign& Instance();

  // Each draws a row of its sheet by the rows' weights; -1 when the sheet has nothing to draw.
  static int GetIndexFreeGiftReward_1();
  static int GetIndexFreeGiftReward_2();
  static int GetIndexRewardDaily();
  static int GetIndexLargeReward();
  static int GetIndexRewardSpecial_1();
  static int GetIndexRewardSpecial_2();
  static int GetIndexRewardSpecial_3();
  static int GetIndexChest_1();
  static int GetIndexChest_2();
  static int GetIndexChest_3();
  // Among the skins that the player lacks; -1 when there is none.
  static int GetIndexCharaterBonusBox();
  static int GetIndexCharaterDailyReward() { return -1; }
  static int DrawByWeight(std::span<const float> weights);

  // The bonus slot, 1 to 5, of which the player holds least; 0 for a pack without a bonus.
  static int GetIndexBonus(int promotion);
  // A thousand coins count as much as one star or boost.
  static int GetValueRewardPromo(int kind);
  static bool IsValidRewardPromo(int value);
  // The amount of main item 1 to 3, or of bonus 1 to 5, and its kind. Any other index gives 0 and leaves `kind` alone.
  static int GetMainValueRewardPromo(int promotion, int index, int& kind);
  static int GetBonusValueRewardPromo(int promotion, int index, int& kind);

  // The segment of the first world that unlocks `world`, or 0.
  static int GetAreaUnlockWorld(int world);

  // Weeks begin on Sunday, and the first is the one that holds 1 January.
  static int GetWeeksInYear(DateTime date);
  static int WeekOfYearISO8601(DateTime date);
};

}  // namespace vellora
