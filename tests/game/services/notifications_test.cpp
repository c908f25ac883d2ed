/*
 * Tests when reminders are due and when they are handed to the platform. Reminders are queued
 * while the game has focus, scheduled when it loses focus and cancelled when it returns, so the
 * tests switch the focus and read the local notification centre in between. The expected times
 * count from the test clock, which starts at 10:00 on 6 January 2027.
 */
#include "engine/core/clock.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/notifications/mobile_notifications_manager.h"
#include "game/services/services_test.h"
#include "platform/local/local_notification_centre.h"

namespace vellora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Reminders : ServicesTest {
  static std::vector<std::string> Scheduled() {
    std::vector<std::string> times;
    // The cast to a reference throws if the platform's centre is another type, so a wrong setup
    // fails at once.
    for (const auto& [id, notification] :
         dynamic_cast<platform::LocalNotificationCentre&>(platform::Services::Get().Notifications()).Scheduled()) {
      times.push_back(notification.fireTime.Format("HH:mm ") + notification.text);
    }
    return times;
  }
};

TEST_F(Reminders, ComeNoSoonerThanHalfAnHourAndNeverAtNight) {
  // Hour now, minutes ahead, and the day and time expected. Ten minutes ahead is stretched to
  // 10:30, while zero and negative delays pass unchanged. From 22:00, one hour ahead would be
  // 23:00 and moves to 05:59:59 the next day; six hours ahead would be 04:00 and moves to 06:00.
  const std::tuple<int, int, const char*> cases[] = {
      {10, 10, "06 10:30:00"}, {10, 0, "06 10:00:00"},   {10, -5, "06 09:55:00"}, {10, 120, "06 12:00:00"},
      {22, 60, "07 05:59:59"}, {22, 360, "07 06:00:00"}, {2, 30, "06 06:00:00"}};
  for (const auto& [hour, minutes, due] : cases) {
    const DateTime now(2027, 1, 6, hour);
    EXPECT_EQ((now + MobileNotificationsManager::SetTimePush(now, minutes * 60)).Format("dd HH:mm:ss"), due);
  }
}

TEST_F(Reminders, AreSpacedOutAndScheduledOnlyWhileAllowed) {
  Stage();
  auto& manager = Object::Create("reminders").Add<MobileNotificationsManager>();
  const auto queueAndLeave = [&] {
    Play("focus on");
    for (const int minutes : {170, 120, 130})
      manager.AddNotification(std::to_string(minutes), TimeSpan::FromMinutes(minutes));
    EXPECT_THAT(Scheduled(), IsEmpty());
    Play("focus off");
  };
  queueAndLeave();
  // Without permission the queue is not scheduled, nor does it turn up after the second round,
  // which finds exactly three.
  EXPECT_THAT(Scheduled(), IsEmpty());
  manager.AllowNotify();
  queueAndLeave();
  // Sorted by time though 170 was added first. 12:00 and 12:10 are too close, so the second moves
  // to 12:30; the third keeps its 40 minutes after it and moves from 12:50 to 13:10.
  EXPECT_THAT(Scheduled(), ElementsAre("12:00 120", "12:30 130", "13:10 170"));
  EXPECT_TRUE(manager.IsRequestAuthorized());
}

TEST_F(Reminders, LeavingTheGameSchedulesWhatIsDueAndReturningCancelsIt) {
  BootRegular(R"({"enabledNotify": true, "_countPlay": 12})");
  Play("wait 2\nfocus off");
  const std::size_t count = Scheduled().size();
  EXPECT_GT(count, 0u);
  Play("focus on");
  EXPECT_THAT(Scheduled(), IsEmpty());
  Play("focus off");
  // The same number again, so nothing was lost or doubled by the return.
  EXPECT_EQ(Scheduled().size(), count);
}

TEST_F(Reminders, TheLockedWelcomeBonusRemindsOfItsFirstTwoDaysOnly) {
  BootRegular(R"({"enabledNotify": true, "_countPlay": 12})");
  Play("wait 2");
  using enum SaveGame::DailyBonus::enumStateBonus;
  const std::tuple<SaveGame::DailyBonus::enumStateBonus, int, const char*> cases[] = {
      {Bonus_Lock, 1, "Your mystical Zezeza is ready! Hurry!"},
      {Bonus_Lock, 2, "Your gold chest is ready! Hurry!"},
      {Bonus_Lock, 3, nullptr},
      {Bonus_Active, 1, nullptr}};
  for (const auto& [state, day, text] : cases) {
    SaveGame::Data().dailyBonus = {state, Clock::Now().AddHours(3), day};
    // Queues the reminder for the state just set. The focus is lost after this and regained at the
    // end of each case, so the next one starts with nothing scheduled.
    HudController::Instance->PushWellcomeBonus();
    Play("focus off");
    const auto scheduled = Scheduled();
    // Other reminders may be scheduled too; this wording picks out the bonus.
    const auto bonus = std::ranges::find_if(scheduled, [](const std::string& line) {
      return line.find("Your ") != std::string::npos && line.ends_with("is ready! Hurry!");
    });
    if (text) {
      ASSERT_NE(bonus, scheduled.end()) << day;
      EXPECT_EQ(*bonus, Clock::Now().AddHours(3).Format("HH:mm ") + text) << day;
    } else {
      EXPECT_EQ(bonus, scheduled.end()) << day;
    }
    Play("focus on");
  }
}

}  // namespace
}  // namespace vellora::test
