// A month in a player's life, by taps and the clock alone.
#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "game/rewards/calendar/daily_reward_view.h"
#include "game/rewards/calendar/day_reward.h"
#include "game/rewards/calendar/hud_daily_reward_collect.h"
#include "game/rewards/screen/hud_open_reward.h"
#include "game/run/runner/main_character.h"
#include "rewards_test.h"

namespace vellora {
namespace {

using Reward = HudOpenReward::TypeReward;

class Month : public test::RewardsTest {
 protected:
  void ClaimCalendarDay(int index) {
    const auto& day = Design()._FileVellora_30DayReward._SheetDay[index];
    const double coins = Save().currentCoin, stars = Save()._star;
    const int slowMotions = Save()._numTimeShift;
    Play(fmt::format("expect \"Day {}\"\ntap @HudDailyRewardCollect\nuntil @claim\nwait 1", index + 1));
    EXPECT_EQ(Hud()._hudDailyInfo->Owner().GetAllInChildren<DayReward>().size(), 28u);
    Play("tap @claim\nwait 3");
    const Reward kind = Hud()._hudOpenReward->_typeReward;
    kind == Reward::_UnlockChar ? Play("tap Later") : Collect();
    ReachIdleMenu();

    EXPECT_EQ(Save().currentCoin - coins, day.type == 0 ? day.value : 0);
    EXPECT_EQ(Save()._star - stars, day.type == 1 ? day.value : kind == Reward::_ChartoStar ? 5 : 0);
    EXPECT_EQ(Save()._numTimeShift - slowMotions, day.type == 4 ? day.value : 0);
    if (kind == Reward::_ShardChar) EXPECT_GE(Save().listCharacterShop[day.value].currentShard, day.shard);
    if (day.type == 3) EXPECT_EQ(Save().indexPetChossing, day.value);
    if (index + 1 == Design()._FileVellora_30DayReward._SheetDay.totalData) return;

    // Until the next reset the button counts down, and the page has nothing more to claim.
    const Object& countdown = Hud()._hudDailyRewardCollect->Owner().At("time");
    EXPECT_TRUE(countdown.IsActive());
    const std::string shown = countdown.Require<ui::Text>().GetText();
    EXPECT_THAT(shown, ::testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"));
    Play("wait 1.5");
    EXPECT_NE(countdown.Require<ui::Text>().GetText(), shown);
    Play("tap @HudDailyRewardCollect\nuntil @close 3\nwait 1\nabsent @claim\ntap @close");
    ReachIdleMenu();
  }

  // A currency chest offers its doubling; whatever the player picks, what was shown is what is booked.
  void OpenEventChest(int mode) {
    Play("until @open\nwait 0.5");
    EXPECT_EQ(Hud()._hudOpenReward->_modeEvent, mode);
    const double before = Wealth();
    Play("tap @open\nuntil @resultStage\nwait 1.5");
    const Reward kind = Hud()._hudOpenReward->_typeReward;
    const bool currency = kind == Reward::_Coin || kind == Reward::_Star || kind == Reward::_Slow ||
                          kind == Reward::_CoinMagnet || kind == Reward::_HeadStart || kind == Reward::_DoubleScore;
    EXPECT_EQ(player->Sees("@noThanks"), currency);
    const float shown = Hud()._hudOpenReward->_valueReward;
    Play(currency ? "tap @noThanks\nwait 0.5" : "tap @collect\nwait 0.2");
    if (currency) EXPECT_EQ(Wealth() - before, shown);
  }

  void TakeEveryGift() {
    for (const auto& step : Design()._FileVellora_FreeGift._SheetTime) {
      ComeBackAt(Clock::Now().AddMinutes(step.minutes));
      ReachIdleMenu();
      const double before = Save().currentCoin + Save()._star;
      Play("tap \"Playing Bonus\"");
      Collect();
      ReachIdleMenu();
      EXPECT_EQ(Save().currentCoin + Save()._star - before, step.value);
    }
    Play("absent @FreeGift");
  }

  void RunTheTreasureHunt() {
    const double coins = Save().currentCoin;
    Play("tap @HudWeeklyEven\nuntil \"Play Free\"\nwait 1.5\ntap @playEvent\nwait 3\nautopilot 900\nwait 5");
    for (int revives = 0; revives < 3 && player->Sees("@reviveVideo"); ++revives)
      Play("tap @reviveVideo\nwait 8\nautopilot 900\nwait 5");
    Play("until \"Big Coins\" 20");
    ASSERT_TRUE(MainCharacter::_this->_pasIn);
    const double earned = Save().currentCoin - coins, bigCoins = Hud()._hudOpenReward->_valueReward;
    Play("until \"Tap to continue\"\ntap @collect");
    EXPECT_EQ(Save().currentCoin - coins, earned + 100 * bigCoins);

    for (int mode = 0; mode < 3; ++mode) OpenEventChest(mode);
    Play("until \"Free again in\" 30\nwait 2");
    ReachIdleMenu();
  }
};

TEST_F(Month, TheWholeCalendarTheGiftsASaleWeekAndATreasureHunt) {
  const DateTime first(2026, 12, 28, 15);
  options.now = first;
  Begin(R"({"_numHeadStart": 0})");
  TakeEveryGift();

  for (int day = 0; day < 28 && !HasFailure(); ++day) {
    SCOPED_TRACE(fmt::format("day {}", day + 1));
    if (day > 0) {
      // Yesterday's road chests were all found; the reset at 14:00 brings new ones.
      Save().currentRoadChestCollected = Save().maxRoadChestPerDay;
      ComeBackAt(first.AddDays(day));
      EXPECT_EQ(Save().currentRoadChestCollected, 0);
    }
    ReachIdleMenu();
    if (day < 7) EXPECT_EQ(player->Sees("@HudWeeklySaveOff"), day < 6);
    if (day == 0) {
      const int character = Save()._weeklyEvent.GetCharBonus();
      Play("expect \"Ends in: 6 DAYS\"\ntap @HudWeeklySaveOff\nwait 2");
      EXPECT_EQ(Hud().GetLastScreenStatus(), HudController::ScreenStatus::_ZEZEZA);
      EXPECT_TRUE(player->Sees(Design()._FileVellora_Character._SheetCharacter[character].name));
      ReachIdleMenu();
    }
    if (day == 5) Play("expect \"Ends in: 1 DAYS\"");
    ClaimCalendarDay(day);
    if (day == 2) RunTheTreasureHunt();
  }
  EXPECT_EQ(Save()._dailyReward._state, SaveGame::DailyReward::State::_COMPLETE);
}

}  // namespace
}  // namespace vellora
