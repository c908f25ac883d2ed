// What the notification manager knows of a device's notification service.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/signal.h"

namespace vellora {

struct GameNotificationChannel {
  enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
  enum class PrivacyMode { Secret = -1, Private, Public };

  std::string Id;
  std::string Name;
  std::string Description;
  NotificationStyle Style = NotificationStyle::Popup;
  bool ShowsBadge = true;
  bool ShowLights = false;
  bool Vibrates = true;
  bool HighPriority = false;
  PrivacyMode Privacy = PrivacyMode::Public;
  std::vector<int> VibrationPattern = {};
};

// One notification. It is the same on every device, so it is plain data that the adapter translates.
struct IGameNotification {
  std::optional<int> Id;  // Given by the service when it is scheduled.
  std::string Title;
  std::string Body;
  std::string Subtitle;
  std::string Group;  // The channel's id.
  std::optional<int> BadgeNumber;
  bool ShouldAutoCancel = false;
  std::optional<DateTime> DeliveryTime;
  bool Scheduled = false;
  std::string SmallIcon;
  std::string LargeIcon;
};

class IGameNotificationsPlatform {
 public:
  virtual ~IGameNotificationsPlatform() = default;

  virtual IGameNotification CreateNotification() const = 0;
  virtual void ScheduleNotification(IGameNotification& notification) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void DismissNotification(int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void DismissAllDisplayedNotifications() = 0;
  virtual void OnForeground() {}
  virtual void OnBackground() {}
  virtual void EnableSystemNotification() = 0;
  virtual std::string GetDeviceToken() const = 0;
  virtual bool HasGrantedAuthorization() const = 0;

  Signal<const IGameNotification&> NotificationReceived;
};

}  // namespace vellora
