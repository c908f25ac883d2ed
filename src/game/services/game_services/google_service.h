// Wraps the game service: its sign-in, the high-score leaderboard and the achievements.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"

namespace vellora {

using AchivementCallback = std::function<void(bool success, const std::string& id, int index, double progress)>;

// For both wrappers. When not signed in, the answer is a failure and comes at once.
void SendAchivementProgress(bool signedIn, const std::string& id, int index, double progress,
                            AchivementCallback answer);

class GoogleService : public Component {
 public:
  static inline Ref<GoogleService> _this;

  static std::string HighScoreLeaderboard();

  void InitGooglePlays();
  void SignInManual(std::function<void(bool success)> answer);
  // Also mirrors the answer into the save.
  bool IsAuthenticated();
  void SignOut() { _isAuthenticated = false; }

  void ReportScore(std::int64_t score, const std::string& leaderboardId);
  void ReportAchivement(const std::string& id, int index, double progress, AchivementCallback answer);
  void ShowLeaderBoard();
  void ShowAchievements();

  void OnCreated() override;
  void OnStarted() override;

  bool _isAuthenticated = false;

 private:
  std::function<void(bool)> _signInCallBack;
};

}  // namespace vellora
