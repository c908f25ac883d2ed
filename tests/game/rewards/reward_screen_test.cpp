/*
 * Drives the reward screen in a booted game, from the tap that opens it to the sum that lands in
 * the save. The tests share one pattern: Begin brings up the menu, Open or a calendar tap raises
 * the screen, Play scripts the player's input, and the save is then compared with figures noted
 * earlier. The screen object lives only while it is shown and Hud()._hudOpenReward turns empty
 * afterwards, so amounts are read from it before the closing tap. Chance decides some prizes,
 * which is why many checks compare Wealth() with the amount on show and not with a fixed number.
 */
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/templates.h"
#include "engine/io/files.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "game/foundation/design/game_design_param.h"
#include "game/rewards/calendar/daily_reward_view.h"
#include "game/rewards/calendar/day_reward.h"
#include "game/rewards/calendar/hud_daily_reward_collect.h"
#include "game/rewards/calendar/vip_day14.h"
#include "game/rewards/screen/effect_flying_coin.h"
#include "game/rewards/screen/hud_open_reward.h"
#include "game/run/character/effect_teleport.h"
#include "game/run/runner/main_character.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/shops/characters/hud_avatar_character.h"
#include "rewards_test.h"

namespace vellora {
namespace {

using Reason = HudController::TypeOpenChest;
using Reward = HudOpenReward::TypeReward;

class RewardScreen : public test::RewardsTest {
 protected:
  // There is no game over here for a chest to go on with.
  static void Open(Reason reason) {
    HudManager::_this->hadCheckShowRatingDialog = true;
    Hud().LoadOpenReward(reason);
  }
  // Dereferences the pointer without a check, so it may be used only while the screen is up. After
  // Collect() there is nothing left to read.
  static HudOpenReward& Screen() { return *Hud()._hudOpenReward; }
};

TEST_F(RewardScreen, ARoadChestOpensForAVideoAndIsBookedOnceHoweverOftenItIsTapped) {
  // The starting 5 and 3 differ from the 3 and 0 expected at the end, so neither check can pass on
  // a value that was left untouched.
  Begin(R"({"_chestCollectInDay": 5, "_numRunCollectChest": 3})");
  const double before = Wealth();
  Open(Reason::_Chest_In_Game);
  // The first video is closed as soon as that is possible and must pay nothing, with the watch
  // button still there for another try. The second is left to run out, and only then does the
  // prize appear.
  Play(
      "until @watch\ntap @watch\nuntil @closeAd\ntap @closeAd\nwait 8\nabsent \"You Got\"\ntap @watch\nuntil \"Tap to "
      "continue\"\nabsent Double");
  const float amount = Screen()._valueReward;
  EXPECT_TRUE(player->Sees(FormatN0(amount)));

  while (Hud()._hudOpenReward) player->TapAt({667, 120});
  // The loop above keeps tapping until the screen is gone, so a tap that paid a second time would
  // make the difference larger than the one amount shown.
  EXPECT_EQ(Wealth() - before, amount);
  EXPECT_EQ(Save()._chestCollectInDay, 3);
  EXPECT_EQ(Save()._numRunCollectChest, 0);
}

TEST_F(RewardScreen, AChestTakenOnTheRoadIsOpenedOnTheWayToTheResult) {
  Begin(R"({"highScore": 99999, "currentQuestGroup": 40})");
  Play("tap @start\nuntil \"Select Boosts\"\nwait 1\ntap Run\nautopilot 10");
  MainCharacter::_this->_isChestReward = true;  // the autopilot does not go out of its way for a chest
  Play("stumble\nuntil @watch");
  Play("tap @watch\nuntil \"Tap to continue\"");
  // Read while the prize is on show but not yet booked. If the payment already happened at the
  // opening, Wealth() would contain it and the sum here would count it twice.
  const double expected = Wealth() + Screen()._valueReward;
  Collect();
  EXPECT_EQ(Wealth(), expected);
  EXPECT_EQ(Save()._chestCollectInDay, 1);
  PassGameOverUntil("YOUR SCORE");
}

TEST_F(RewardScreen, ARoadChestIsSkippedByItsRingItsButtonOrFiveTaps) {
  Begin();
  const double before = Wealth();
  int skipped = 0;
  // One script for each way out: 5.1 seconds without input let the ring run down, the button takes
  // two taps, and the area takes five.
  for (const char* script : {"wait 5.1", "tap @skip\ntap @skip",
                             "tap @skipArea\ntap @skipArea\ntap @skipArea\ntap @skipArea\ntap @skipArea"}) {
    Open(Reason::_Chest_In_Game);
    Play(std::string("until @watch\n") + script + "\nwait 0.7");
    ASSERT_FALSE(Hud()._hudOpenReward) << script;
    // A skipped chest still uses up one of the day's, so the count reads 1, 2 and 3 over the three
    // rounds while the wealth stays as it was.
    EXPECT_EQ(Save()._chestCollectInDay, ++skipped);
    ReachIdleMenu();
  }
  EXPECT_EQ(Wealth(), before);
}

TEST_F(RewardScreen, TheLikeRewardIsACharacterOrElseCoinsThatAVideoDoubles) {
  Begin();
  // The first opening gives character 14. Once it is owned, the same reason pays 10,000 coins,
  // which the rounds below rely on, so this part has to come first.
  Open(Reason::_Character_LikeFB);
  Play("until \"Play Now\"\nwait 1\ntap \"Play Now\"\ntap Later");
  ReachIdleMenu();
  EXPECT_EQ(Save().currentCharacterChossing, 14);
  EXPECT_EQ(Save()._stateLikeFB, 2);

  // Each script is paired with what it must pay. Declining pays the plain sum, and so does waiting
  // six seconds until the offer to double has gone. In the last, a video closed early leaves
  // Double in place for another tap, and the whole video then pays 20,000.
  const std::pair<const char*, double> choices[] = {
      {"tap \"No thanks\"\nwait 4", 10000},
      {"wait 6\nabsent Double\ntap @collect\nwait 4", 10000},
      {"tap Double\nuntil @closeAd\ntap @closeAd\nwait 2\ntap Double\nuntil \"Tap to continue\"\nwait 1.5\ntap "
       "@collect\nwait 4",
       20000}};
  for (const auto& [script, paid] : choices) {
    const double before = Save().currentCoin;
    Open(Reason::_Character_LikeFB);
    // The result is dropped. The sounds counted below have to be those of this round alone: 10,000
    // / 1000 = 10 in the first two rounds and 20 in the last, not a running total.
    player->State();
    Play(std::string("until Double\nexpect \"10,000\"\nwait 0.5\n") + script);
    EXPECT_EQ(Save().currentCoin - before, paid) << script;
    EXPECT_EQ(std::ranges::count(player->Sounds(), "score"), paid / 1000) << "one for each coin that arrives";
    EXPECT_TRUE(player->Sees(FormatN0(Save().currentCoin)));
    ReachIdleMenu();
  }
}

TEST_F(RewardScreen, AnEventChestsPrizeIsDoubledByAVideoAndEachStepIsReported) {
  Begin();
  Open(Reason::_Special_Event);
  Play("until @open\nwait 0.5\ntap @open\nuntil Double 10\nwait 0.5");
  // Noted before the video, because the same field is later raised to the doubled amount.
  const double offered = Screen()._valueReward;
  Play("tap Double");
  // The screen asks to go on only once the doubled amount stands.
  ASSERT_TRUE(player->WaitFor([&] { return Screen()._valueReward > offered; }, 20));
  // The amount climbs over several frames. Each pass looks at the screen first and advances one
  // frame afterwards, so no frame of the climb goes unchecked, and the limit of 120 frames ends
  // the loop if the amount never arrives.
  int framesAskingEarly = 0;
  for (int frame = 0; frame < 120 && Screen()._valueReward < 2 * offered; ++frame, player->Frame()) {
    framesAskingEarly += player->Sees("Tap to continue");
  }
  EXPECT_EQ(framesAskingEarly, 0);
  Play("until \"Tap to continue\" 1\nwait 3");
  // Compared after three more seconds, so an amount that climbed past its goal would be caught as
  // well.
  EXPECT_EQ(Screen()._valueReward, 2 * offered);
  const std::string events = Files::Read(data / "analytics.jsonl");
  EXPECT_THAT(events, testing::HasSubstr(R"({"name":"video_ads_double_event","params":{"status":"ads_init"}})"));
  EXPECT_THAT(events, testing::HasSubstr(R"({"name":"video_ads_double_event","params":{"status":"ads_click"}})"));
}

TEST_F(RewardScreen, CoinsAndStarsFlyToTheirCountersInHalfASecondEachWithASound) {
  Begin(R"({"_dailyReward": {"_state": 2, "_day": 0}})");
  const auto& days = Design()._FileVellora_30DayReward._SheetDay;
  for (int day = 0; day < 2; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day + 1));
    // The second day can be claimed only on a later date, so the clock moves on by one day before
    // the second round.
    if (day > 0) ComeBackAt(Clock::Now().AddDays(1));
    ReachIdleMenu();
    Play("tap @HudDailyRewardCollect\nuntil @claim\nwait 1\ntap @claim\nuntil \"Tap to continue\"\nwait 0.5");
    player->State();
    Play("tap @collect");

    // Each arrival is heard; the first leaves at once, the others follow a fixed gap apart.
    std::vector<double> arrivals;
    // Steps frame by frame and compares the number of sounds before and after. Several sounds
    // within one frame would be noted as one arrival, and the size check below would then fail.
    for (double time = 0; time < 4 && Hud()._hudOpenReward; time += player->FrameSeconds()) {
      const auto heard = std::ranges::count(player->Sounds(), "score");
      player->Frame();
      if (std::ranges::count(player->Sounds(), "score") > heard) arrivals.push_back(time);
    }
    // A coin on its way stands for 100, so a day worth 1,000 sends ten. Other rewards send one
    // item for each unit.
    const int items = days[day].type == 0 ? days[day].value / 100 : days[day].value;
    ASSERT_EQ(std::ssize(arrivals), items);
    EXPECT_NEAR(arrivals.front(), 0.5, 0.1);
    // Fewer items fly further apart: ten give 0.03 * 1 = 0.03 s, five give 0.03 * 6 = 0.18 s. The
    // tolerance allows for arrivals being noticed only at whole frames.
    const double gap = 0.03 * (10 - items + 1);
    for (std::size_t i = 1; i < arrivals.size(); ++i) EXPECT_NEAR(arrivals[i] - arrivals[i - 1], gap, 0.04);
    ReachIdleMenu();
    EXPECT_TRUE(player->Sees(FormatN0(day == 0 ? Save().currentCoin : Save()._star)));
  }
}

TEST_F(RewardScreen, AJackpotGivesTheEventsPrizeAndAPrizeThatDoesNotExistIsNone) {
  Begin();
  Open(Reason::_Special_Event);
  // Draws 60 times and returns the kinds that came up. A single draw is left to chance, so a prize
  // that can be won is looked for among many. The mode is set again before each draw, so that it
  // holds for all of them.
  const auto kindsDrawn = [](int character, int pet) {
    Save()._specialEvent._eventFromRemote = true;
    Save()._specialEventRemoteConfig = SaveGame::SpecialEventRemoteConfig{._charId = character, ._petId = pet};
    std::set<Reward> kinds;
    for (int i = 0; i < 60; ++i) {
      Screen()._modeEvent = 2;
      Screen().GetReward();
      kinds.insert(Screen()._typeReward);
    }
    return kinds;
  };
  using ::testing::AnyOf, ::testing::Contains, ::testing::Not;
  EXPECT_THAT(kindsDrawn(15, -1), Contains(Reward::_ShardChar));
  EXPECT_THAT(kindsDrawn(-1, 4), Contains(Reward::_UnlockPet));
  // One shard short of the full number, so the next one completes the character and the prize
  // turns from shards into the character itself.
  Save().listCharacterShop[15].currentShard = Design()._FileVellora_Character._SheetCharacter_shard[15].shard - 1;
  EXPECT_THAT(kindsDrawn(15, -1), Contains(Reward::_UnlockChar));
  // Character 0, no prize at all, and indexes beyond the tables. None of the 60 draws may yield a
  // character, a pet or _None, so another reward has to take the place.
  for (const auto& [character, pet] : {std::pair{0, -1}, {-1, -1}, {999, -1}, {-1, 999}}) {
    EXPECT_THAT(kindsDrawn(character, pet),
                Not(Contains(AnyOf(Reward::_ShardChar, Reward::_UnlockChar, Reward::_UnlockPet, Reward::_None))));
  }
}

TEST_F(RewardScreen, TheBackKeyLeavesItAloneAndTheLastDayLeavesNothingToClaim) {
  // Days are counted from zero, so 27 is the 28th and last.
  Begin(R"({"_dailyReward": {"_state": 2, "_day": 27}})");
  Play("tap @HudDailyRewardCollect\nuntil @claim\nwait 1\ntap @claim\nuntil \"Tap to continue\"");
  Play("key Escape\nwait 2\nabsent \"Tap to run\"\nabsent \"Are you sure?\"");
  Collect();
  ReachIdleMenu();
  // Its last day is a pet, and the finished calendar's button leaves all the same.
  EXPECT_EQ(Design()._FileVellora_30DayReward._SheetDay[27].type, 3);
  Play("wait 2\nabsent @HudDailyRewardCollect");
  EXPECT_FALSE(Hud()._hudDailyRewardCollect);
}

TEST_F(RewardScreen, TheClaimBadgeClaimsTheDayWhereItRisesAboveIt) {
  Begin(R"({"_dailyReward": {"_state": 2, "_day": 0}})");
  Play("tap @HudDailyRewardCollect\nuntil @claim\nwait 1");
  const DayReward& today = *Hud()._hudDailyInfo->Owner().GetAllInChildren<DayReward>().front();
  const Object* badge = today._btClame->Owner().Children().front();
  const auto shown = ui::VisibleObjects();
  const auto seen = std::ranges::find(shown, badge, [](const ui::Visible& visible) { return visible.object.Get(); });
  // Has to stop the test here, since the next line reads the box through the iterator.
  ASSERT_NE(seen, shown.end());
  // Aims at the middle of the badge's width and at 0.9 of its height, the part that sticks out
  // over the day. A hit area that ended with the day would miss this tap.
  player->TapAt(seen->box.At({0.5f, 0.9f}));
  Play("until \"Tap to continue\" 5");
}

TEST_F(RewardScreen, CalendarDaysShowTheirRewardAndTheLastOfEachWeekKeepsItsGift) {
  Begin(R"({"_dailyReward": {"_state": 2, "_day": 0}})");
  Play("tap @HudDailyRewardCollect\nuntil @claim\nwait 1");
  const auto cells = Hud()._hudDailyInfo->Owner().GetAllInChildren<DayReward>();
  const auto& sheet = Design()._FileVellora_30DayReward._SheetDay;
  // Sprites are compared by address below, which works because looking up the same name gives the
  // same object.
  const Sprite* gift = ui::Image::FindSprite("icons/gift");
  struct Case {
    int index;
    std::string amount;
    const Sprite* icon;
  };
  // Indexes 6 and 13 are the 7th and 14th day, the last of their weeks. Both keep the gift,
  // although day 14 pays shards and shows their number, while day 3 shows the character's avatar.
  const Case cases[] = {
      {0, FormatN0(sheet[0].value), ui::Image::FindSprite("icons/coin")},
      {2, FormatN0(sheet[2].shard), HudAvatarCharacter::SetSpriteAvatar(sheet[2].value, 0, kRoundAvatars)},
      {6, "", gift},  // a pet
      {13, FormatN0(sheet[13].shard), gift},
  };
  for (const Case& day : cases) {
    SCOPED_TRACE(day.index);
    EXPECT_EQ(cells.at(day.index)->_value->GetText(), day.amount);
    EXPECT_EQ(cells.at(day.index)->_icon->GetSprite(), day.icon);
  }
}

TEST_F(RewardScreen, ACalendarCharacterPlayedAtOnceHasArrivedBeforeARunCanStart) {
  Begin(R"({"_dailyReward": {"_state": 2, "_day": 2}})");
  const auto& day = Design()._FileVellora_30DayReward._SheetDay[2];
  // Leaves exactly the day's shards missing: if 50 were needed and the day gave 10, 40 would be
  // held. The claim then completes the character, and only that brings up "Play Now".
  Save().listCharacterShop[day.value].currentShard =
      Design()._FileVellora_Character._SheetCharacter_shard[day.value].shard - day.shard;
  Play("tap @HudDailyRewardCollect\nuntil @claim\nwait 1\ntap @claim\nuntil \"Play Now\"\nwait 1\ntap \"Play Now\"");
  Play("until @start 10");
  // Swapped in under a run that has begun, the new character would stand on the stage for good.
  EXPECT_FALSE(EffectTeleport::_this->IsEffectDoing());
  Play("wait 1\ntap @start\nuntil \"Select Boosts\" 2\nwait 0.6\ntap @run\nautopilot 8");
  EXPECT_GT(MainCharacter::_this->_currentDistance, 20) << player->State();
  EXPECT_EQ(Save().currentCharacterChossing, day.value);
}

TEST_F(RewardScreen, AFinishedRelicIsShownWithWhatItDoes) {
  Begin();
  MainCharacter::_this->_indexRelicQuest = 0;
  Save()._listRelic[0]._state = SaveGame::Relic::StateRelic::Relic_Complete;
  Open(Reason::_Relic_Unlock);
  Play("until \"You Unlocked\"");
  const auto& relic = Design()._FileVellora_Relic._SheetRelics[0];
  // The description is a pattern, and the relic's multiplier has to be filled in before it matches
  // what is shown.
  EXPECT_TRUE(player->Sees(FormatText(relic.desc, relic.multiply_score)));
  Collect();
}

TEST_F(RewardScreen, TheDailyQuestsChestsOpenOneAfterAnother) {
  Begin();
  Save().dailyQuest.CurrentIndex = 4;
  Save().dailyQuest.QuestState = SaveGame::enumQuestState::PreCompete;
  const double before = Wealth();
  double shown = 0;
  Open(Reason::_Daily_Quest);
  for (int chest = 0; chest < 3; ++chest) {
    Play("until @open\nwait 0.5\ntap @open\nuntil \"Tap to continue\"\ntap @collect");
    // Read straight after the tap, while the field still holds the chest just collected. The
    // screen has to outlive the third tap for a moment too, hence the wait before it is checked to
    // be gone.
    shown += Screen()._valueReward;
  }
  Play("wait 4");
  EXPECT_FALSE(Hud()._hudOpenReward);
  EXPECT_EQ(Wealth() - before, shown);
  EXPECT_EQ(Save().dailyQuest.QuestState, SaveGame::enumQuestState::Complete);
}

TEST_F(RewardScreen, TheVipBackpackPaysADaysShareAndThenCountsDown) {
  Begin();
  Save()._dailyReward._stateVip14 = SaveGame::DailyReward::State::_ACTIVE;
  Hud()._vip14 = Templates::Spawn<VipDay14>("Hud/VipDay14", &Hud().Owner());
  Hud()._vip14->SetActive(true);
  const GameDesignParam& tuning = *GameDesignParam::Instance;
  const double before = Wealth();
  Play("wait 0.1\ntap @backpack\nuntil \" Stars\"");
  Collect();
  // Each currency is divided by the number of days on its own. Wealth() counts a star like a coin,
  // so the two shares simply add up.
  EXPECT_EQ(Wealth() - before, tuning.vip_max_coin / tuning.vip_max_day + tuning.vip_max_star / tuning.vip_max_day);
  EXPECT_EQ(Save()._dailyReward._dayVip, 2);
  EXPECT_EQ(Save()._dailyReward._stateVip14, SaveGame::DailyReward::State::_COUNT_DOWN);
}

TEST_F(RewardScreen, AnItemPutOutOfSightLeavesTheOthersWaiting) {
  Begin();
  Open(Reason::_Buy_Shop);
  player->Wait(1);
  EffectFlyingCoin& items = *Screen().Owner().GetInChildren<EffectFlyingCoin>();
  items.Init(EffectFlyingCoin::TypeObject::_star, 3, {667, 375}, {200, 100});
  player->Frame();
  const Object& flying = items.Owner();
  const auto shown = [&] {
    return std::ranges::count_if(flying.Children(), [](const Object* child) { return child->IsActiveSelf(); });
  };
  const auto before = shown();
  items.SetPosOutScreen(1);
  EXPECT_EQ(shown(), before - 1);
  // The three items are the last children, so item 1 sits second from the end. Hiding it must not
  // change the count of 3, and index 3 is already out of range.
  EXPECT_FALSE(flying.Child(flying.ChildCount() - 2).IsActiveSelf());
  EXPECT_EQ(items.GetNumCoin(), 3);
  EXPECT_THROW(items.SetPosOutScreen(3), std::out_of_range);
}

TEST_F(RewardScreen, TheVipBackpackSlidesInAndOut) {
  Begin();
  Save()._dailyReward._stateVip14 = SaveGame::DailyReward::State::_ACTIVE;
  auto& backpack = Templates::Spawn<VipDay14>("Hud/VipDay14", &Hud().Owner());
  backpack.SetActive(false);
  Play("wait 0.1\nabsent @backpack");
  // The backpack was switched off above, so sliding in has to switch it on as well.
  backpack.PlayIn();
  Play("wait 0.6\nexpect @backpack");
  backpack.PlayOut();
  Play("wait 0.6\nabsent @backpack");
}

TEST_F(RewardScreen, TheWelcomeBonusGivesCoinsACharacterAndStars) {
  Begin();
  Open(Reason::_Buy_Shop);
  Save().dailyBonus.InitBonus();
  for (const Reward kind : {Reward::_Coin, Reward::_UnlockChar, Reward::_Star}) {
    // Picks by dayBonus and leaves it alone, so the test moves the day on itself: day 0 gives
    // coins, 1 a character, 2 stars.
    Screen().GetRewardWellcomeBonus();
    EXPECT_EQ(Screen()._typeReward, kind);
    ++Save().dailyBonus.dayBonus;
  }
}

}  // namespace
}  // namespace vellora
