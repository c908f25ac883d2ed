// Collects reminders while the game is in front, and schedules them when it goes to the background:
// at least half an hour apart, and never in the night.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "game/services/notifications/game_notification.h"

namespace vellora {

class MobileNotificationsManager : public Component {
 public:
  static constexpr const char* ChannelId = "game_channel0";
  static constexpr const char* ReminderChannelId = "reminder_channel1";
  static constexpr const char* NewsChannelId = "news_channel2";
  static constexpr int timeLimit = 30;    // Minutes: the least delay, and the least spacing.
  static constexpr int greaterThan = 23;  // The night runs from this hour...
  static constexpr int lessThan = 6;      // ...to this one.

  static inline Ref<MobileNotificationsManager> Current;

  void AddNotification(const std::string& body, TimeSpan delay);
  void AddNotify(const std::string& title, const std::string& body, int deliveryTimeSeconds,
                 const std::string& smallIcon = "small_icon_new", const std::string& largeIcon = "large_icon_new",
                 std::optional<int> badgeNumber = {}, const std::string& channelId = "");
  void AllowNotify();
  void DenyNotify() { AllowNotification = false; }
  void CancelAllNotifications();
  void CancelNotification(int id);
  void DismissNotification(int id);
  void DismissAllNotifications();

  bool IsRequestAuthorized() const;
  void FirebaseEnableTrigger();
  void FirebaseDisableTrigger();
  static bool FCMEnable() { return true; }
  static std::string GetFCMToken();

  static int CheckMinTime(int seconds);
  static TimeSpan SetTimePush(DateTime now, int delaySeconds);
  static DateTime SyncTimePush(DateTime time);

  void OnCreated() override;
  void OnStarted() override;
  // The screen controller, being the parent, hears of a focus change first and fills the queue.
  void OnFocus(bool hasFocus) override;
  void OnQuit() override;
  void OnDestroyed() override;

  bool AllowNotification = false;
  bool alreadyRegistered = false;

 private:
  bool IsWorking() const { return AllowNotification && Platform; }
  void Initialize();
  void SyncNotifications();
  void SpaceOutQueue();

  std::unique_ptr<IGameNotificationsPlatform> Platform;
  std::vector<IGameNotification> _listNotifications;
  int _longTimePush = 0;
};

}  // namespace vellora
