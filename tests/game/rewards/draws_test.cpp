#include "game/rewards/draws/reward_design.h"
#include "game/rewards/quests/quest_hud_manager.h"
#include "game/shops/promotions/promotion_config.h"
#include "rewards_test.h"

namespace vellora {
namespace {

using Draws = test::RewardsTest;

TEST_F(Draws, ChestsFollowTheWeightsOfTheirSheets) {
  Begin();
  const auto check = [](int (*draw)(), const auto& sheet) {
    constexpr int kDraws = 20000;
    std::vector<int> wins(sheet.totalData);
    for (int i = 0; i < kDraws; ++i) ++wins.at(draw());
    double total = 0;
    for (const auto& row : sheet) total += row.percent;
    for (int row = 0; row < sheet.totalData; ++row)
      EXPECT_NEAR(1.0 * wins[row] / kDraws, sheet[row].percent / total, 0.015);
  };
  check(RewardDesign::GetIndexChest_1, Design()._FileVellora_ChestInGame._Sheetchest_0);
  check(RewardDesign::GetIndexChest_2, Design()._FileVellora_ChestInGame._Sheetchest_1);
  check(RewardDesign::GetIndexChest_3, Design()._FileVellora_ChestInGame._Sheetchest_2);
  check(RewardDesign::GetIndexRewardSpecial_1, Design()._FileVellora_WeeklyTreasureHunt._SheetReward1);
  check(RewardDesign::GetIndexRewardSpecial_2, Design()._FileVellora_WeeklyTreasureHunt._SheetReward2);
  check(RewardDesign::GetIndexRewardSpecial_3, Design()._FileVellora_WeeklyTreasureHunt._SheetReward3);
  check(RewardDesign::GetIndexFreeGiftReward_1, Design()._FileVellora_FreeGift._SheetReward_1);
  check(RewardDesign::GetIndexFreeGiftReward_2, Design()._FileVellora_FreeGift._SheetReward_2);
  check(RewardDesign::GetIndexRewardDaily, Design()._FileVellora_DailyReward._SheetReward);
  check(RewardDesign::GetIndexLargeReward, Design()._FileVellora_DailyReward._SheetLarge_Reward);
  EXPECT_EQ(RewardDesign::DrawByWeight({}), -1);
  EXPECT_EQ(RewardDesign::DrawByWeight(std::array{0.0f, 0.0f}), -1);
}

TEST_F(Draws, TheWelcomeBoxOffersOnlySkinsThatThePlayerLacks) {
  Begin();
  const auto& sheet = Design()._FileVellora_BonusBox._SheetBonus_Character;
  for (int left = sheet.totalData; left > 0; --left) {
    const auto& row = sheet[RewardDesign::GetIndexCharaterBonusBox()];
    SaveGame::_this->SetUnlockCharacter(row.character_index, row.skin_index, false);
  }
  EXPECT_EQ(RewardDesign::GetIndexCharaterBonusBox(), -1);
}

TEST_F(Draws, AnOffersBonusIsWhatThePlayerHoldsLeastOf) {
  Begin(R"({"currentCoin": 5400, "_star": 2, "_numHeadStart": 2})");
  auto& pack = PromotionConfig::Instance->_promotionDetail[0];
  pack = {._bonus_1 = 2, ._bonus_2 = 3, ._bonus_3 = 6};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RewardDesign::GetIndexBonus(0), 2) << "the last of the tied slots never wins";
  Save().currentCoin = 1999;
  EXPECT_EQ(RewardDesign::GetIndexBonus(0), 1);
  pack = {};
  EXPECT_EQ(RewardDesign::GetIndexBonus(0), 0);
  EXPECT_EQ(RewardDesign::GetIndexBonus(static_cast<int>(Promotion::None)), 0);
}

TEST(Weeks, AreNumberedBothWays) {
  EXPECT_EQ(RewardDesign::WeekOfYearISO8601(DateTime(2027, 1, 3)), 53);
  EXPECT_EQ(RewardDesign::WeekOfYearISO8601(DateTime(2027, 1, 4)), 1);
  EXPECT_EQ(RewardDesign::GetWeeksInYear(DateTime(2027, 1, 2)), 1);
  EXPECT_EQ(RewardDesign::GetWeeksInYear(DateTime(2027, 1, 3)), 2);
}

}  // namespace
}  // namespace vellora
