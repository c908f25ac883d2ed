// The daily distance challenge: a ladder of five days that turns over at 14:00.
#pragma once

namespace vellora {

class DailyQuest {
 public:
  DailyQuest() { ConfigValue(); }

  // Turns the day over when that is due, and takes today's goal.
  void ConfigValue();
  void UpdateDistance(double remaining, double distance);
  void OnGetRewardComplete();
  bool CheckGetReward() const;
  double GetCurrentMaxDistance() const { return currentMaxDistance; }
  bool DoingDailyQuest() const { return doingDailyQuest; }
  void setDailyQuestActive();

  double currentMaxDistance = 0;
  double currentDistance = 0;
  float currentPercentComplete = 0;
  bool doingDailyQuest = false;
};

}  // namespace vellora
