// Keeps the schedule of notifications, and shows each on the desktop when its time comes.
// The schedule ends with the game: a desktop has nobody to keep it afterwards.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/notification_centre.h"

namespace vellora::platform {

class DesktopNotification;

class LocalNotificationCentre final : public NotificationCentre {
 public:
  explicit LocalNotificationCentre(bool desktop);
  ~LocalNotificationCentre() override;

  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const Notification& notification, std::optional<int> id) override;
  void CancelScheduled(int id) override { _scheduled.erase(id); }
  void CancelDisplayed(int id) override;
  void CancelAllScheduled() override { _scheduled.clear(); }
  void CancelAllDisplayed() override;
  void WatchReceived(Listener listener) override { _listener = std::move(listener); }

  void DeliverDue();
  const std::map<int, Notification>& Scheduled() const { return _scheduled; }

 private:
  bool _desktop;
  int _lastId = 0;
  Listener _listener;
  std::map<std::string, NotificationChannel> _channels;
  std::map<int, Notification> _scheduled;
  std::map<int, std::unique_ptr<DesktopNotification>> _displayed;
};

}  // namespace vellora::platform
