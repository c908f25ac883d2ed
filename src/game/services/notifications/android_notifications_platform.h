// The adapter over the notification service, with its channels.
#pragma once

#include <span>

#include "game/services/notifications/game_notification.h"
#include "platform/notification_centre.h"

namespace vellora {

// Translates between the game's notification and the service's, which has no subtitle.
struct AndroidGameNotification {
  // Throws std::invalid_argument for a notification without a delivery time.
  static platform::Notification ToService(const IGameNotification& notification);
  static IGameNotification FromService(int id, const platform::Notification& record);
};

class AndroidNotificationsPlatform final : public IGameNotificationsPlatform {
 public:
  // The first channel is the default one.
  explicit AndroidNotificationsPlatform(std::span<const GameNotificationChannel> channels);
  ~AndroidNotificationsPlatform() override;

  IGameNotification CreateNotification() const override;
  void ScheduleNotification(IGameNotification& notification) override;
  void CancelNotification(int id) override;
  void DismissNotification(int id) override;
  void CancelAllScheduledNotifications() override;
  void DismissAllDisplayedNotifications() override;
  void EnableSystemNotification() override;
  std::string GetDeviceToken() const override { return {}; }
  bool HasGrantedAuthorization() const override;

 private:
  std::string _defaultChannelId;
};

}  // namespace vellora
