/*
 * Holds notifications by id until their time has come. Nothing here runs a timer: entries leave
 * when DeliverDue is called, so that must happen regularly. A channel must be registered before
 * anything is scheduled on it, and its importance decides whether and how urgently the desktop
 * shows the notification. The listener is told in either case.
 */
#include "platform/local/local_notification_centre.h"

#include <libnotify/notify.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/io/assets.h"

namespace vellora::platform {
namespace {

constexpr const char* kApplicationName = "Vellora";
constexpr int kPopUpImportance = 4;

bool HasDesktopBus() { return std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr; }

}  // namespace

// A notification on the desktop, for as long as this object lives.
class DesktopNotification {
 public:
  DesktopNotification(const Notification& content, const NotificationChannel& channel) {
    if (!notify_is_initted()) notify_init(kApplicationName);
    const std::string icon = Assets::Locate("ui/services/" + content.largeIcon + ".svg");
    _handle = notify_notification_new(content.title.empty() ? kApplicationName : content.title.c_str(),
                                      content.text.c_str(), icon.c_str());
    notify_notification_set_urgency(
        _handle, channel.importance >= kPopUpImportance ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW);
    _shown = notify_notification_show(_handle, nullptr);
  }

  ~DesktopNotification() {
    // Only what was really shown is closed, but the reference is given back in both cases.
    if (_shown) notify_notification_close(_handle, nullptr);
    g_object_unref(_handle);
  }

  DesktopNotification(const DesktopNotification&) = delete;
  DesktopNotification& operator=(const DesktopNotification&) = delete;

 private:
  NotifyNotification* _handle = nullptr;
  bool _shown = false;
};

// Without a session bus the desktop stays off whatever the caller asked, and delivery only tells
// the listener.
LocalNotificationCentre::LocalNotificationCentre(bool desktop) : _desktop(desktop && HasDesktopBus()) {}

// Defined here because the map's unique_ptr needs the complete DesktopNotification to destroy it.
LocalNotificationCentre::~LocalNotificationCentre() = default;

void LocalNotificationCentre::RegisterChannel(const NotificationChannel& channel) { _channels[channel.id] = channel; }

int LocalNotificationCentre::Schedule(const Notification& notification, std::optional<int> id) {
  if (!_channels.contains(notification.channel)) {
    throw std::invalid_argument("no notification channel " + notification.channel);
  }
  // Without an id it takes one above the highest so far: after 7 comes 8, even if 7 has been
  // delivered. A given id that is still scheduled replaces that entry.
  const int scheduledId = id.value_or(_lastId + 1);
  _lastId = std::max(_lastId, scheduledId);
  _scheduled.insert_or_assign(scheduledId, notification);
  return scheduledId;
}

void LocalNotificationCentre::CancelDisplayed(int id) { _displayed.erase(id); }

void LocalNotificationCentre::CancelAllDisplayed() { _displayed.clear(); }

void LocalNotificationCentre::DeliverDue() {
  const auto isDue = [](const auto& entry) { return entry.second.fireTime <= Clock::Now(); };
  // Searched afresh each time, since the listener may change the schedule.
  for (auto due = std::ranges::find_if(_scheduled, isDue); due != _scheduled.end();
       due = std::ranges::find_if(_scheduled, isDue)) {
    // Copied, because the erase destroys the entry. The erase comes before the listener, which may
    // then schedule the same id again.
    const auto [id, notification] = *due;
    _scheduled.erase(due);
    const NotificationChannel& channel = _channels.at(notification.channel);
    if (_desktop && channel.importance > 0) {
      // If the id is already on display, the assignment destroys the older notification, which
      // closes it.
      _displayed[id] = std::make_unique<DesktopNotification>(notification, channel);
    }
    if (_listener) _listener(id, notification);
  }
}

}  // namespace vellora::platform
