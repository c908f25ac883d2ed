/*
 * Checks the parts of the record that depend on the date: daily resets, the bonus box, gifts, the
 * weekly sale, the special event and the offers. The tests set the simulated clock, call the
 * method that looks at the time, and read the state it leaves. IsEnable of the special event is
 * more than a question: it also moves the week and the state on, so the calls have to follow the
 * clock in order. Several tests stand exactly on a boundary and then one second past it, to fix
 * which side the boundary belongs to.
 */
#include <limits>

#include "game/shops/promotions/promotion_config.h"
#include "save_fixture.h"
#include "support/warnings.h"

namespace vellora::test {
namespace {

using TimedRecords = SaveFixture;
using EventStatus = SaveGame::SpecialEvent::Status;

// The 4th is a Monday.
void SetJanuary(int day, int hour = 10, int minute = 0, int second = 0) {
  Clock::Simulate(DateTime(2027, 1, day, hour, minute, second));
}

TEST_F(TimedRecords, DaysTurnAtTheirHour) {
  auto& record = LoadVeteran();
  SetJanuary(6, 14);
  record.dailyQuest.SetNextTimeReset();
  // At 14:00 sharp the reset is still today's; one second later it is that of the next day.
  EXPECT_EQ(record.dailyQuest.TimeToReset, DateTime(2027, 1, 6, 14));

  SetJanuary(6, 14, 0, 1);
  // 25 is no hour of the day, and the reset comes out at 14:00 all the same.
  GameDesignParam::Instance->daily_reward_time_reset = 25;
  ASSERT_TRUE(record._dailyReward.IsEnable());
  record._dailyReward.SetNextTimeReset();
  EXPECT_EQ(record._dailyReward._nextTime, DateTime(2027, 1, 7, 14));
  // With the call above these make 28. _day must stop at 27, the last of 28 days counted from 0,
  // and the reward is then over.
  for (int day = 1; day < 28; ++day) record._dailyReward.SetNextTimeReset();
  EXPECT_FALSE(record._dailyReward.IsEnable());
  EXPECT_EQ(record._dailyReward._day, 27);
}

TEST_F(TimedRecords, TheSwitchedOffBonusBoxStillLocksForItsHoursAfterEachDay) {
  auto& bonus = LoadVeteran().dailyBonus;
  SetJanuary(6);
  bonus.InitValue();
  bonus.InitBonus();
  EXPECT_EQ(bonus.stateBonus, SaveGame::DailyBonus::enumStateBonus::Bonus_Active);
  bonus.SetNextReward();
  EXPECT_EQ(bonus.stateBonus, SaveGame::DailyBonus::enumStateBonus::Bonus_Lock);
  // The lock counts from the simulated now, 10:00 on the 6th, plus the hours in the first row of
  // the sheet.
  EXPECT_EQ(bonus._timeNextBonus,
            DateTime(2027, 1, 6, 10).AddHours(Design()._FileVellora_BonusBox._SheetBonus_Box[0].time));
  EXPECT_EQ(bonus.dayBonus, 1);
  EXPECT_FALSE(bonus.IsEnable());
}

TEST_F(TimedRecords, TheGiftLadderStartsAgainEachLoginDay) {
  auto& record = LoadVeteran(1);
  SaveGame::FreeGift& gift = record._freeGift;
  // One ended run is too few for the gift; the second run makes it available, ready to collect.
  EXPECT_FALSE(gift.IsEnable());
  record._countPlay = 2;
  EXPECT_TRUE(gift.IsEnable());
  EXPECT_EQ(gift._state, SaveGame::FreeGift::Status::COLLECT);
  // Each round counts an opened gift before it asks for the next, so the loop ends when the count
  // has reached the number of rows in the sheet.
  for (; gift.IsEnable(); gift.SetNextCollect(false)) ++gift._countOpen;
  EXPECT_EQ(gift._countOpen, Design()._FileVellora_FreeGift._SheetTime.totalData);

  // 9:00 on the 7th is 23 hours after 10:00 on the 6th, and the ladder is still used up.
  SetJanuary(7, 9);
  record._dayLogin.SetDayLogin();
  EXPECT_FALSE(gift.IsEnable());
  SetJanuary(9);
  record._dayLogin.SetDayLogin();
  EXPECT_EQ(record._dayLogin._day, 2);
  EXPECT_TRUE(gift.IsEnable());
  // The new ladder begins with a wait, unlike the first one, which could be collected at once.
  EXPECT_EQ(gift._state, SaveGame::FreeGift::Status::COOL_DOWN);
}

TEST_F(TimedRecords, ASaleEndsAsItsSeventhDayBegins) {
  SaveGame::WeeklyEvent& sale = LoadVeteran()._weeklyEvent;
  // The 10th is a Sunday. The sale still runs at midnight sharp and is over one second later.
  SetJanuary(10, 0);
  ASSERT_TRUE(sale.IsEnable());
  const int character = sale.GetCharBonus();
  EXPECT_EQ(character, Design()._FileVellora_WeeklySaleOff._SheetPromotion_Line[1].character_id);
  SaveGame::_this->SetUnlockCharacter(character, 0, false);
  // The character on offer is now owned, so there is none to offer.
  EXPECT_EQ(sale.GetCharBonus(), -1);
  SetJanuary(10, 0, 0, 1);
  EXPECT_FALSE(sale.IsEnable());
}

TEST_F(TimedRecords, TheHuntMovesOnOnceAWeekWhicheverDaysArePlayed) {
  auto& record = LoadVeteran();
  // Each pair is a day of January and the week expected on it. In the last row the 10th and the
  // Monday after it are week 0; the 12th is not played, yet the 17th is already week 1, and the
  // 19th is week 2.
  const std::vector<std::pair<int, int>> weeksByDay[] = {
      {{5, 0}, {10, 0}, {11, 0}, {12, 1}, {13, 1}, {18, 1}, {19, 2}},  // with Mondays
      {{6, 0}, {13, 1}, {20, 2}},                                      // without
      {{10, 0}, {10, 0}, {11, 0}, {17, 1}, {17, 1}, {19, 2}},          // from a Sunday
  };
  for (const auto& visits : weeksByDay) {
    SetJanuary(1);
    // Each row begins with an empty event, or the weeks of the row before would count on.
    record._specialEvent = {};
    for (const auto& [day, week] : visits) {
      SetJanuary(day);
      ASSERT_TRUE(record._specialEvent.IsEnable());
      EXPECT_EQ(record._specialEvent._week, week) << "on day " << day;
      // Days that leave 4 when divided by 7 are Mondays, when the hunt is closed; those that leave
      // 3 are Sundays, when a play is free.
      EXPECT_EQ(record._specialEvent._state, day % 7 == 4 ? EventStatus::CLOSE : EventStatus::ACTIVE);
      if (day % 7 == 4) continue;
      EXPECT_EQ(record._specialEvent._stateFree == EventStatus::FREEE, day % 7 == 3);
    }
  }
}

TEST_F(TimedRecords, AnUnusedFreePlayIsKept) {
  SaveGame::SpecialEvent& event = LoadVeteran()._specialEvent;
  // Asking twice on the same day must not use up or change the free play.
  event.IsEnable();
  event.IsEnable();
  EXPECT_EQ(event._stateFree, EventStatus::ACTIVE);
}

TEST_F(TimedRecords, ARemoteEventRunsBetweenItsDates) {
  // The setting is JSON inside a JSON string, hence the escaped quotes. Dates put the day first.
  // The first entry covers the whole of January but carries 39, and it must be passed over for the
  // second, which carries 38.
  UseRemoteSettings(
      R"({"special_event_config_new": "{\"_eventConfig\": [)"
      R"({\"_dateStart\": \"01-01-2027\", \"_dateEnd\": \"01-02-2027\", \"_charId\": 1, \"_versionCode\": 39},)"
      R"({\"_dateStart\": \"11-01-2027\", \"_dateEnd\": \"13-01-2027\", \"_charId\": 2, \"_versionCode\": 38}]}"})");
  auto& record = LoadVeteran();
  for (const auto& [day, isRemote] : {std::pair(10, false), {11, true}, {12, true}, {13, false}}) {
    SetJanuary(day, 0);
    EXPECT_TRUE(record._specialEvent.IsEnable());
    // The 11th is a Monday, when the weekly hunt would be closed; the remote event keeps it
    // active.
    EXPECT_EQ(record._specialEvent._state, EventStatus::ACTIVE);
    ASSERT_EQ(record._specialEvent.IsInRemoteSpecialEvent(), isRemote) << "on day " << day;
    // The remote settings are looked at just on the days the event runs, as they are optional in
    // the record.
    if (!isRemote) continue;
    EXPECT_EQ(record._specialEventRemoteConfig->_charId, 2);
  }
}

TEST_F(TimedRecords, ARemoteEventCountsAsClosedOnlyOutsideItsDates) {
  const SaveGame::SpecialEvent& event = LoadVeteran()._specialEvent;
  // The values are given by position, so they depend on the order of the members.
  const SaveGame::SpecialEventRemoteConfig config{"Hunt", "11-01-2027", "13-01-2027", 2, -1, 38};
  SaveGame::SpecialEventRemoteConfig undated = config;
  undated._dateEnd = "the 13th";
  // Both midnights belong to the event: it is open from 00:00 on the 11th to 00:00 on the 13th and
  // closed a second outside that. An end that cannot be read counts as closed, even on the 12th.
  const std::tuple<DateTime, const SaveGame::SpecialEventRemoteConfig*, bool> cases[] = {
      {DateTime(2027, 1, 10, 23, 59, 59), &config, true},
      {DateTime(2027, 1, 11), &config, false},
      {DateTime(2027, 1, 13), &config, false},
      {DateTime(2027, 1, 13, 0, 0, 1), &config, true},
      {DateTime(2027, 1, 12), &undated, true},
  };
  for (const auto& [now, tested, isClosed] : cases) {
    Clock::Simulate(now);
    EXPECT_EQ(event.CheckRemoteInClose(*tested), isClosed) << now.ToIso() << " " << tested->_dateEnd;
  }
}

TEST_F(TimedRecords, AnUnreadableRemoteEventIsReportedAndTheWeeklyOneRuns) {
  UseRemoteSettings(R"({"special_event_config_new": "{\"_eventConfig\": [{\"_dateStart\": "})");
  auto& record = LoadVeteran();
  SetJanuary(11, 0);
  // The two calls below must give one warning between them.
  const test::Warnings warnings;
  EXPECT_TRUE(record._specialEvent.IsEnable());
  EXPECT_FALSE(record._specialEvent.IsInRemoteSpecialEvent());
  EXPECT_THAT(warnings.Texts(), testing::ElementsAre(testing::HasSubstr("remote special events are unreadable")));
}

TEST_F(TimedRecords, OffersRotateAndBadSettingsOfferNothing) {
  auto& record = LoadVeteran();
  auto& catalogue = Object::Create("catalogue").Add<PromotionConfig>();
  catalogue.DataLoad();
  // Set after DataLoad, so that loading cannot put other offers in their place.
  catalogue._dailyFlow = {"5-jan-2027", {"Head Start Pack", "Slo-Mo Pack"}};
  catalogue._retentionFlow._listPromo = {"Remove Ads", "Collector Pack"};

  record._dailyFlow.SetDailyFlow();
  // The 6th is one day after the start, which picks the second name in the list; the month may be
  // in lower case.
  EXPECT_EQ(record._dailyFlow._typePromo, Promotion::Slo_Mo);
  EXPECT_EQ(record._dailyFlow._timeEnd, DateTime(2027, 1, 6, 23, 59, 59));
  record._retentionFlow.SetRetensionFlow();
  EXPECT_EQ(record._retentionFlow._typePromo, Promotion::Remove_Ads);
  // The getter answers with the other offer of the list, not with the one in the field.
  EXPECT_EQ(record._retentionFlow.GetTypePromo(), Promotion::Collector_Pack);

  // In turn: no names, an unknown name, a start that is no date, and a day February does not have.
  const PromotionConfig::DailyFlow badFlows[] = {{"5-Jan-2027", {}},
                                                 {"5-Jan-2027", {"Mystery Pack"}},
                                                 {"soon", {"Slo-Mo Pack"}},
                                                 {"31-Feb-2026", {"Slo-Mo Pack"}}};
  for (const auto& flow : badFlows) {
    record._dailyFlow.Init(Promotion::Slo_Mo);
    catalogue._dailyFlow = flow;
    record._dailyFlow.SetDailyFlow();
    EXPECT_FALSE(record._dailyFlow.IsEnable()) << flow._dayStart;
  }
}

// A damaged or edited save may hold the largest counts; a new day and a new offer leave them there.
TEST_F(TimedRecords, CountsAtTheirLargestStayThere) {
  // One more than this overflows an int, which is undefined in C++, so the counts have to stop
  // here instead of wrapping.
  constexpr int kLargest = std::numeric_limits<int>::max();
  auto& record = LoadVeteran();
  auto& catalogue = Object::Create("catalogue").Add<PromotionConfig>();
  catalogue.DataLoad();
  catalogue._retentionFlow._listPromo = {"Remove Ads", "Collector Pack"};
  record._dayLogin._day = record._retentionFlow._dayPlay = record._dailyReward._day = kLargest;
  record._retentionFlow._dayLogin = -1;

  SetJanuary(8);
  record._dayLogin.SetDayLogin();
  record._retentionFlow.SetRetensionFlow();
  record._dailyReward.SetNextTimeReset();
  EXPECT_EQ(record._dayLogin._day, kLargest);
  EXPECT_EQ(record._retentionFlow._dayPlay, kLargest);
  // A day far past the last of the 28 ends the reward.
  EXPECT_EQ(record._dailyReward._state, SaveGame::DailyReward::State::_COMPLETE);
}

}  // namespace
}  // namespace vellora::test
