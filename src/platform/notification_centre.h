// The device's notification service: channels, and notifications delivered at a local time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace vellora::platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;  // 0 never shown, 2 silent, 3 usual, 4 pops up.
  bool bypassesDoNotDisturb = false;
  bool showsBadge = false;
  bool showsLights = false;
  bool vibrates = false;
  std::vector<std::int64_t> vibrationPattern = {};
  int lockScreenVisibility = 0;
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  int number = -1;
  bool autoCancel = false;
  DateTime fireTime;
};

class NotificationCentre {
 public:
  using Listener = std::function<void(int id, const Notification&)>;

  virtual ~NotificationCentre() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Returns the notification's id: the one given, or a new one.
  virtual int Schedule(const Notification& notification, std::optional<int> id) = 0;
  virtual void CancelScheduled(int id) = 0;
  virtual void CancelDisplayed(int id) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllDisplayed() = 0;
  // The one listener told of each delivery; an empty one unsubscribes.
  virtual void WatchReceived(Listener listener) = 0;
};

}  // namespace vellora::platform
