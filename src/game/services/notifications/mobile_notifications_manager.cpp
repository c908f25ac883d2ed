/*
 * Lets focus changes drive a queue of reminders. AddNotify fixes a delivery time and queues the
 * reminder, OnFocus(false) spaces out, schedules and empties the queue, and OnFocus(true)
 * withdraws what was scheduled or displayed. Reminders must therefore be added anew for each spell
 * in the background. Queueing, scheduling and cancelling do nothing until OnStarted has made the
 * adapter and notifications are allowed.
 */
#include "game/services/notifications/mobile_notifications_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/stored_settings.h"
#include "game/services/notifications/android_notifications_platform.h"

namespace vellora {
namespace {

constexpr int kLeastSeconds = MobileNotificationsManager::timeLimit * 60;

}  // namespace

void MobileNotificationsManager::OnCreated() { Current = this; }

void MobileNotificationsManager::OnStarted() { Initialize(); }

// Without the adapter IsWorking is false, so a later focus change or cancel does nothing.
void MobileNotificationsManager::OnDestroyed() { Platform.reset(); }

void MobileNotificationsManager::Initialize() {
  const GameNotificationChannel channels[] = {
      {ChannelId, "Default Game Channel", "Generic notifications"},
      {NewsChannelId, "News Channel", "News feed notifications"},
      {ReminderChannelId, "Reminder Channel", "Reminder notifications"},
  };
  Platform = std::make_unique<AndroidNotificationsPlatform>(channels);
  // The start counts as gaining focus, which clears what an earlier run left behind if
  // notifications are already allowed.
  OnFocus(true);
}

void MobileNotificationsManager::OnFocus(bool hasFocus) {
  if (!IsWorking()) return;
  if (hasFocus) {
    Platform->OnForeground();
    CancelAllNotifications();
    return;
  }
  Platform->OnBackground();
  SyncNotifications();
  // Emptied so that a second loss of focus, such as OnQuit after going to the background, does not
  // schedule the same reminders again.
  _listNotifications.clear();
}

void MobileNotificationsManager::OnQuit() { OnFocus(false); }

void MobileNotificationsManager::AddNotification(const std::string& body, TimeSpan delay) {
  AddNotify("", body, static_cast<int>(delay.TotalSeconds()));
}

void MobileNotificationsManager::AddNotify(const std::string& /*title*/, const std::string& body,
                                           int deliveryTimeSeconds, const std::string& smallIcon,
                                           const std::string& largeIcon, std::optional<int> badgeNumber,
                                           const std::string& channelId) {
  if (!IsWorking()) return;
  _longTimePush = std::max(_longTimePush, deliveryTimeSeconds);
  const DateTime now = Clock::Now();
  IGameNotification notification = Platform->CreateNotification();
  notification.Body = body;
  // The same reading of the clock is subtracted in SetTimePush and added here, so the sum is
  // exactly the moment that SyncTimePush chose.
  notification.DeliveryTime = now + SetTimePush(now, deliveryTimeSeconds);
  notification.Group = channelId.empty() ? ChannelId : channelId;
  notification.SmallIcon = smallIcon;
  notification.LargeIcon = largeIcon;
  notification.BadgeNumber = badgeNumber;
  _listNotifications.push_back(std::move(notification));
}

// Zero and negative delays pass unchanged, while 1 to 1799 seconds become 1800.
int MobileNotificationsManager::CheckMinTime(int seconds) {
  return seconds <= 0 ? seconds : std::max(seconds, kLeastSeconds);
}

// The delay is lengthened before the night is checked, because the longer one may reach into it:
// 600 seconds at 22:40 become 1800, which is 23:10, and so move to the next morning.
TimeSpan MobileNotificationsManager::SetTimePush(DateTime now, int delaySeconds) {
  return SyncTimePush(now.AddSeconds(CheckMinTime(delaySeconds))) - now;
}

DateTime MobileNotificationsManager::SyncTimePush(DateTime time) {
  // 02:15 becomes 06:00 of the same day.
  if (time.Hour() < lessThan) return time.Date().AddHours(lessThan);
  // 06:00:00 to 22:59:59 stays as it is.
  if (time.Hour() < greaterThan) return time;
  const DateTime lastSecondOfDay = time.Date().AddDays(1).AddSeconds(-1);
  return lastSecondOfDay.AddHours(lessThan);
}

void MobileNotificationsManager::SyncNotifications() {
  SpaceOutQueue();
  try {
    for (IGameNotification& notification : _listNotifications) Platform->ScheduleNotification(notification);
  } catch (const std::exception& error) {
    Log::Warning("A reminder was not scheduled: {}", error.what());
  }
}

// Pushes back a reminder that follows too closely, along with all after it. From 10:00, 10:10 and
// 10:20, the second has a gap of 600 seconds, so the last two move by 1200 to 10:30 and 10:40; the
// third is then moved by 1200 again, to 11:00.
void MobileNotificationsManager::SpaceOutQueue() {
  auto& queue = _listNotifications;
  // Gaps are measured between neighbours, so the queue must be in time order. Equal times keep the
  // order in which they were added.
  std::ranges::stable_sort(queue, {}, &IGameNotification::DeliveryTime);
  // NOLINTBEGIN(bugprone-unchecked-optional-access): AddNotify gives every queued reminder its delivery time.
  for (std::size_t later = 1; later < queue.size(); ++later) {
    const double gap = (queue[later].DeliveryTime.value() - queue[later - 1].DeliveryTime.value()).TotalSeconds();
    if (gap >= kLeastSeconds) continue;
    const int shift = static_cast<int>(kLeastSeconds - gap);
    // Moving the whole tail keeps the queue sorted. SyncTimePush may bring several reminders to
    // the same morning time, and later turns of the outer loop part them.
    for (std::size_t moved = later; moved < queue.size(); ++moved) {
      queue[moved].DeliveryTime = SyncTimePush(queue[moved].DeliveryTime.value().AddSeconds(shift));
    }
  }
  // NOLINTEND(bugprone-unchecked-optional-access)
}

void MobileNotificationsManager::AllowNotify() {
  AllowNotification = true;
  // Leaves alreadyRegistered false, so a later FirebaseEnableTrigger tries again.
  if (!Platform) return;
  Platform->EnableSystemNotification();
  alreadyRegistered = true;
}

// Acts on what the service holds; reminders still in the queue stay there.
void MobileNotificationsManager::CancelAllNotifications() {
  if (IsWorking()) Platform->CancelAllScheduledNotifications();
  DismissAllNotifications();
}

void MobileNotificationsManager::CancelNotification(int id) {
  if (IsWorking()) Platform->CancelNotification(id);
}

void MobileNotificationsManager::DismissNotification(int id) {
  if (IsWorking()) Platform->DismissNotification(id);
}

void MobileNotificationsManager::DismissAllNotifications() {
  if (IsWorking()) Platform->DismissAllDisplayedNotifications();
}

bool MobileNotificationsManager::IsRequestAuthorized() const { return Platform && Platform->HasGrantedAuthorization(); }

void MobileNotificationsManager::FirebaseEnableTrigger() {
  if (!alreadyRegistered) AllowNotify();
}

// With both flags cleared, the next FirebaseEnableTrigger goes through AllowNotify again. The
// stored consent is not touched, so IsRequestAuthorized can still be true.
void MobileNotificationsManager::FirebaseDisableTrigger() {
  if (alreadyRegistered) AllowNotification = alreadyRegistered = false;
}

std::string MobileNotificationsManager::GetFCMToken() { return StoredSettings::GetString("_fcmToken"); }

}  // namespace vellora
