/*
 * Puts the game's notifications into the form that the notification centre takes, and turns
 * received records back. The constructor registers the channels and a watcher that raises
 * NotificationReceived; the destructor takes the watcher away. The consent flag lives in the
 * stored settings and not in the object.
 */
#include "game/services/notifications/android_notifications_platform.h"

#include <stdexcept>

#include "engine/io/stored_settings.h"
#include "platform/services.h"

namespace vellora {
namespace {

constexpr const char* kAuthorisedKey = "CACHED_NOTIFY_AUTHORIZED_RESULT";
// Stands for a missing badge in a service record: an empty BadgeNumber goes out as -1 and comes
// back empty. A real badge number must therefore not be -1.
constexpr int kNoNumber = -1;

platform::NotificationCentre& Centre() { return platform::Services::Get().Notifications(); }

}  // namespace

platform::Notification AndroidGameNotification::ToService(const IGameNotification& notification) {
  // Has to come first, because the last field dereferences the optional.
  if (!notification.DeliveryTime) throw std::invalid_argument("a notification needs a delivery time");
  return {.channel = notification.Group,
          .title = notification.Title,
          .text = notification.Body,
          .smallIcon = notification.SmallIcon,
          .largeIcon = notification.LargeIcon,
          .number = notification.BadgeNumber.value_or(kNoNumber),
          .autoCancel = notification.ShouldAutoCancel,
          .fireTime = *notification.DeliveryTime};
}

IGameNotification AndroidGameNotification::FromService(int id, const platform::Notification& record) {
  return {.Id = id,
          .Title = record.title,
          .Body = record.text,
          .Subtitle = {},
          .Group = record.channel,
          .BadgeNumber = record.number == kNoNumber ? std::nullopt : std::optional(record.number),
          .ShouldAutoCancel = record.autoCancel,
          .DeliveryTime = record.fireTime,
          .Scheduled = true,
          .SmallIcon = record.smallIcon,
          .LargeIcon = record.largeIcon};
}

// Style and Privacy cross over as their numbers, Popup as 4 and Secret as -1, so the enumerators'
// values must not change. Without channels the default id stays empty.
AndroidNotificationsPlatform::AndroidNotificationsPlatform(std::span<const GameNotificationChannel> channels) {
  if (!channels.empty()) _defaultChannelId = channels.front().Id;
  for (const GameNotificationChannel& channel : channels) {
    Centre().RegisterChannel({.id = channel.Id,
                              .name = channel.Name,
                              .description = channel.Description,
                              .importance = static_cast<int>(channel.Style),
                              .bypassesDoNotDisturb = channel.HighPriority,
                              .showsBadge = channel.ShowsBadge,
                              .showsLights = channel.ShowLights,
                              .vibrates = channel.Vibrates,
                              .vibrationPattern = {channel.VibrationPattern.begin(), channel.VibrationPattern.end()},
                              .lockScreenVisibility = static_cast<int>(channel.Privacy)});
  }
  Centre().WatchReceived([this](int id, const platform::Notification& record) {
    NotificationReceived(AndroidGameNotification::FromService(id, record));
  });
}

// The watcher holds a pointer to this object, so an empty one replaces it before the object goes.
// Find is asked first, since without services there is no centre to tell.
AndroidNotificationsPlatform::~AndroidNotificationsPlatform() {
  if (platform::Services::Find()) Centre().WatchReceived({});
}

// DeliveryTime is still empty here, and scheduling throws until the caller sets it.
IGameNotification AndroidNotificationsPlatform::CreateNotification() const {
  IGameNotification notification;
  notification.Group = _defaultChannelId;
  return notification;
}

// Writes the service's id back into the caller's notification. If ToService throws, Id and
// Scheduled keep their old values.
void AndroidNotificationsPlatform::ScheduleNotification(IGameNotification& notification) {
  notification.Id = Centre().Schedule(AndroidGameNotification::ToService(notification), notification.Id);
  notification.Scheduled = true;
}

// Cancelling is for notifications still scheduled, dismissing for those already displayed.
void AndroidNotificationsPlatform::CancelNotification(int id) { Centre().CancelScheduled(id); }
void AndroidNotificationsPlatform::DismissNotification(int id) { Centre().CancelDisplayed(id); }
void AndroidNotificationsPlatform::CancelAllScheduledNotifications() { Centre().CancelAllScheduled(); }
void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() { Centre().CancelAllDisplayed(); }
void AndroidNotificationsPlatform::EnableSystemNotification() { StoredSettings::SetInt(kAuthorisedKey, 1); }
// Answers from the flag that EnableSystemNotification stored, without asking the system. Nothing
// in this class sets it back.
bool AndroidNotificationsPlatform::HasGrantedAuthorization() const {
  return StoredSettings::GetInt(kAuthorisedKey) == 1;
}

}  // namespace vellora
