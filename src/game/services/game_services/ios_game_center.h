// The iOS twin of GoogleService. Nothing signs it in, so its reports go nowhere.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "game/services/game_services/google_service.h"

namespace vellora {

class IOSGameCenter : public Component {
 public:
  enum class enumLoginStatus { NotLogin, Loging, Loged };

  static inline Ref<IOSGameCenter> _this;

  bool IsAuthenticated() const { return loginStatus == enumLoginStatus::Loged; }
  void ReportScore(std::int64_t score, const std::string& leaderboardId);
  void ReportAchivement(const std::string& id, int index, double progress, AchivementCallback answer);
  void ShowAchivementBoard();
  void ShowLeaderBoard(const std::string&) {}
  void OpenGamecenterCompleteBanner() {}

  void OnCreated() override;

  enumLoginStatus loginStatus = enumLoginStatus::NotLogin;
};

}  // namespace vellora
