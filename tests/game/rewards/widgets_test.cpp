/*
 * Exercises the offers and countdowns around the main menu, each in a freshly booted game. Time is
 * the main lever: a test waits, or moves the clock while the player is away, and then reads the
 * countdown's text or checks that the widget has gone. Where the menu would not bring a widget up
 * by itself, the test spawns its template onto the HUD and calls it directly. Scripts see only
 * what is on screen, so the save is checked separately for what was paid or remembered.
 */
#include "engine/ui/widgets.h"
#include "engine/core/clock.h"
#include "engine/core/templates.h"
#include "engine/ui/group.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/rewards/calendar/daily_reward_view.h"
#include "game/rewards/calendar/day_reward.h"
#include "game/rewards/daily/hud_daily_bonus.h"
#include "game/rewards/event/hud_chest_event.h"
#include "game/rewards/widgets/hud_orvane_ads.h"
#include "game/rewards/widgets/hud_start_pack.h"
#include "game/rewards/widgets/hud_weekly_save_off.h"
#include "game/shops/promotions/promotion_config.h"
#include "rewards_test.h"

namespace vellora {
namespace {

using Widgets = test::RewardsTest;

TEST_F(Widgets, TheFreeGiftCountsDownAndPaysOnlyForAWholeVideo) {
  Begin();
  const auto& ladder = Design()._FileVellora_FreeGift._SheetTime;
  const double before = Save().currentCoin;
  // The first video is closed early and must bring no gift. The button stays usable, and the
  // second video, left to its end, pays the first step of the ladder.
  Play(
      "until \"Playing Bonus\" 200\ntap @FreeGift\nuntil @closeAd\ntap @closeAd\nwait 2\nabsent \"You Got\"\ntap "
      "@FreeGift");
  Collect();
  EXPECT_EQ(Save().currentCoin - before, ladder[0].value);
  ReachIdleMenu();
  // One minute or more into the countdown the button is still on the menu, but tapping it must not
  // start a video.
  Play("expect \"Next Bonus\"\nuntil \"09:00\"\ntap @FreeGift\nwait 2\nabsent @closeAd");

  // A ladder that has ended is not opened again by a countdown that was still running.
  Save()._freeGift._state = SaveGame::FreeGift::Status::DONE;
  // Waits the full length of the second step, so the countdown that was running is sure to reach
  // zero while the state is already DONE.
  player->Wait(ladder[1].minutes * 60);
  EXPECT_EQ(Save()._freeGift._state, SaveGame::FreeGift::Status::DONE);
}

TEST_F(Widgets, TheFirstFreeGiftAsksOnceToNotifyAndYesSwitchesNoticesOn) {
  Begin(R"({"enabledNotify": false, "isShowAskNotify": false})");
  Play(
      "until \"Playing Bonus\" 200\ntap @FreeGift\nuntil @closeAd\ntap @closeAd\nwait 2\nabsent \"You Got\"\ntap "
      "@FreeGift");
  Collect();
  // One answer sets both flags: notices are switched on, and the question is marked as asked so
  // that it does not return.
  Play("until \"Would you like to be notified about free gifts?\" 5\nwait 1\ntap Yes\nwait 1");
  EXPECT_TRUE(Save().enabledNotify);
  EXPECT_TRUE(Save().isShowAskNotify);
}

TEST_F(Widgets, TheOfferAndTheSaleOpenWhatTheyShowAndAnEndedSaleGoes) {
  Begin();
  // Taken from the design table, so the check follows whichever character the save has on sale.
  const std::string character =
      Design()._FileVellora_Character._SheetCharacter[Save()._weeklyEvent.GetCharBonus()].name;
  Play("expect \"Ends in: 4 DAYS\"\ntap @HudWeeklySaveOff\nwait 2");
  EXPECT_EQ(Hud().GetLastScreenStatus(), HudController::ScreenStatus::_ZEZEZA);
  EXPECT_TRUE(player->Sees(character));
  ReachIdleMenu();
  // Offers begin after a run.
  Play("tap @start\nuntil \"Select Boosts\"\nwait 1\ntap Run\nautopilot 5\nstumble");
  PassGameOverUntil("Continue");
  Play("wait 3\ntap Continue\nwait 8");
  ReachIdleMenu();
  Play("tap \"End in\"\nuntil \"Not available\" 3");
  ReachIdleMenu();

  ComeBackAt(DateTime(2027, 1, 10, 9));
  // An empty pointer means that the widget was removed, not merely hidden.
  EXPECT_FALSE(Hud()._hudWeeklySaveOff);
}

TEST_F(Widgets, ASaleThatEndsOnASundayCountsItsLastMinutesAndThenGoes) {
  Begin();
  Save()._weeklyEvent._timeEnd = DateTime(2027, 1, 10, 12);
  ComeBackAt(DateTime(2027, 1, 10, 11, 58));
  ReachIdleMenu();
  // Two minutes were left at 11:58. Returning and settling on the menu take some seconds, which
  // leaves one whole minute and a rest that is dropped. Waiting 120 seconds then passes twelve
  // o'clock.
  Play("expect @HudWeeklySaveOff\nexpect \"Ends in: 01m\"\nwait 120\nabsent @HudWeeklySaveOff");
}

TEST_F(Widgets, TheStartPackShowsTheOfferOfTheDayAgainWhenItComesBackAndStaysWhenSentOut) {
  Begin();
  const std::string first = PromotionConfig::Instance->Pack(Promotion::Slo_Mo)._name;
  const std::string second = PromotionConfig::Instance->Pack(Promotion::Remove_Ads)._name;
  // If the first name contained the second, the old label would satisfy the search for the new
  // one, and the test could not tell the offers apart.
  ASSERT_TRUE(!first.empty() && !second.empty() && first.find(second) == std::string::npos);
  Save()._dailyFlow.Init(Promotion::Slo_Mo);
  auto& pack = Templates::Spawn<HudStartPack>("Hud/DailyFlow", &Hud()._opacityScreen->Owner());
  pack.Init(true, true);
  Play("wait 0.5\nexpect \"" + first + "\"");
  // Changed while the pack still shows the first offer. It is sent out and called back without a
  // frame between, so coming in has to read the offer anew and win over the departure already
  // under way.
  Save()._dailyFlow._typePromo = Promotion::Remove_Ads;
  pack.OutHud();
  pack.InHud(0);
  Play("wait 0.5\nexpect \"" + second + "\"\nabsent \"" + first + "\"");
  EXPECT_EQ(pack._typePromo, Promotion::Remove_Ads);
}

TEST_F(Widgets, ASaleOfACharacterAlreadyOwnedDoesNotHoldUpTheMenu) {
  Begin();
  SaveGame::_this->SetUnlockCharacter(Save()._weeklyEvent.GetCharBonus(), 0, false);
  Hud()._hudWeeklySaveOff->InHud(0);
  // Passes only after three idle seconds in a row. A widget that never reported itself done would
  // run this into its limit of 60 tries.
  ReachIdleMenu();
  Play("absent @HudWeeklySaveOff");
}

TEST_F(Widgets, UnlockingTheCharacterOnSaleByAPurchaseEndsTheSale) {
  Begin();
  const int onSale = Save()._weeklyEvent.GetCharBonus();
  // Picks a character that is certainly not the one on sale. The three calls vary one condition at
  // a time: a purchase of another, the right one without a purchase, and the right one bought.
  SaveGame::_this->SetUnlockCharacter(onSale == 1 ? 2 : 1, 0, true);
  EXPECT_FALSE(Save()._weeklyEvent._bough) << "another character";
  SaveGame::_this->SetUnlockCharacter(onSale, 1, false);
  EXPECT_FALSE(Save()._weeklyEvent._bough) << "not by a purchase";
  SaveGame::_this->SetUnlockCharacter(onSale, 0, true);
  EXPECT_TRUE(Save()._weeklyEvent._bough);
  Play("tap @zezezasTab\nwait 1.5\nkey Escape\nwait 2\nabsent @HudWeeklySaveOff");
}

TEST_F(Widgets, TheEventGivesOneFreePlayThenCostsStarsIsFreeOnSundayAndClosedOnMonday) {
  // Without stars the paid play cannot be afforded, which the script below needs to reach "Not
  // enough".
  Begin(R"({"_numHeadStart": 0, "_star": 0})");
  Play("expect \"Ends in: 5 DAYS\"\ntap @HudWeeklyEven\nuntil \"Play Free\"\nwait 2\nkey Escape");
  ReachIdleMenu();

  Save()._specialEvent._numPlay = 1;
  Save()._specialEvent.SetNextPlayFree();
  // The free play was put off directly in the save, so the countdown has to be started by hand.
  GameManagerConrol::Instance->StartUpdateTimeRestSpecialEvent();
  Play(
      "tap @HudWeeklyEven\nuntil \"Free again in\"\nwait 2\nexpect 59\ntap @playEvent\nuntil \"Not enough\" 2\nwait "
      "1\nkey Escape\nwait 1");
  Play("clock " + Clock::Now().AddHours(4).ToIso() + "\nuntil \"Play Free\" 3");
  ReachIdleMenu();

  ComeBackAt(DateTime(2027, 1, 10, 22, 30));
  ReachIdleMenu();
  // From 22:30 to midnight is an hour and a half, less the seconds spent getting back to the menu,
  // so 01h 29m is shown.
  Play("expect \"Ends in: 01h 29m\"\ntap @HudWeeklyEven\nuntil \"Today is your last chance to unlock\"\nwait 2");
  ReachIdleMenu();
  ComeBackAt(DateTime(2027, 1, 11, 12));
  ReachIdleMenu();
  Play("expect \"Next treasure hunt in\"\ntap @HudWeeklyEven\nwait 2\nabsent @playEvent");
}

TEST_F(Widgets, ARemoteHuntCountsItsWholeDaysLeftAndItsLastDayByTheMinute) {
  // Has to come before Begin, which boots the game. The dates put the day first, so the hunt runs
  // from the 5th to the 9th of January.
  UseRemoteSettings(
      R"({"special_event_config_new": "{\"_eventConfig\": [)"
      R"({\"_dateStart\": \"05-01-2027\", \"_dateEnd\": \"09-01-2027\", \"_charId\": 2, \"_versionCode\": 38}]}"})");
  Begin();
  ASSERT_TRUE(Save()._specialEvent.IsInRemoteSpecialEvent());
  Play("expect \"Ends in: 2 DAYS\"");  // two days and fourteen hours, not rounded up
  ComeBackAt(DateTime(2027, 1, 8, 20));
  ReachIdleMenu();
  // At 20:00 on the 8th four hours remain until the 9th begins. Some seconds have passed by now,
  // so it reads 03h 5x, and the last digit is left open.
  Play("expect \"Ends in: 03h 5\"");
}

TEST_F(Widgets, TheLikeInvitationLeavesOnceItsCharacterIsGiven) {
  Begin(R"({"_stateLikeFB": 1})");
  Hud().LoadLikeFB(true);
  Play(
      "wait 3\ntap @LikeFB\nuntil \"Like Now!\"\nwait 1\nkey Escape\nuntil Later\nwait 1\ntap Later\nwait 3\nabsent "
      "@LikeFB");
  // Turned down with Later, the invitation still gives character 14 and makes way for the next
  // widget.
  EXPECT_TRUE(Save().listCharacterShop[14].IsOwned());
  EXPECT_EQ(Save()._stateOrvaneAds, 1);
}

TEST_F(Widgets, ThoseThatNothingShowsYetWork) {
  Begin();
  Object* layer = &Hud()._opacityScreen->Owner();
  GameManagerConrol::Instance->_adsInfo = {.title = "Another game", .link = "file:///etc/passwd"};
  Templates::Spawn<HudOrvaneAds>("Hud/OrvaneAds", layer).Init(true);
  Play("wait 2\ntap \"Another game\"\nwait 1\nabsent @OrvaneAds");
  EXPECT_EQ(Save()._stateOrvaneAds, 2);

  // Five seconds ahead: the script first waits two and sees the lock, then finds the chest open
  // within the four it allows.
  Save().dailyBonus = {SaveGame::DailyBonus::enumStateBonus::Bonus_Lock, Clock::Now().AddSeconds(5), 2};
  Templates::Spawn<HudDailyBonus>("Hud/HudDailyBonus", layer).Init(true);
  Play("wait 2\nexpect \"A Chest of Stars\"\nexpect \"check back in\"\nuntil \"Collect Now!\" 4");
  const double stars = Save()._star;
  player->State();
  Play("tap @box\nwait 1");
  EXPECT_THAT(player->Sounds(), testing::Contains("button"));
  EXPECT_EQ(Save()._star, stars) << "the chest gives nothing yet";

  auto& chests = Templates::Spawn<HudChestEvent>("Hud/HudChestEvent", layer);
  chests.Init();
  Play("wait 1\nexpect @strip");
  chests.OutEvent();
  Play("wait 1\nabsent @strip");

  Hud().LoadDailyInfo();
  Hud()._hudDailyInfo->OnButtonViewDay14();
  Play("wait 0.1\nabsent @vipSide");
  // The side comes in over time, so it must be absent at the start and present one second later.
  Hud()._hudDailyInfo->Start(Hud()._hudDailyInfo->PlayView14());
  Play("absent @vipSide\nwait 1\nexpect @vipSide");
  const DayReward& day14 = *Hud()._hudDailyInfo->Owner().GetAllInChildren<DayReward>().at(13);
  EXPECT_FALSE(day14._value->Owner().IsActive()) << "the VIP amounts take the place of the day's own";
}

}  // namespace
}  // namespace vellora
