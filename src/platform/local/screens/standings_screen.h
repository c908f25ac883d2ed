// The local game service's two lists: the leaderboard and the achievements.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/game_service.h"
#include "platform/local/screens/service_screen.h"

namespace vellora::platform {

struct RankedScore {
  std::string name;
  std::string portrait;  // Empty for a player without an account.
  std::int64_t score = 0;
  bool isPlayer = false;
};

struct AchievementProgress {
  bool IsUnlocked() const { return percent >= 100.0; }

  Achievement achievement;
  double percent = 0.0;
};

class StandingsScreen : public ServiceScreen {
 public:
  static void Open(const std::vector<RankedScore>& scores);
  static void Open(const std::vector<AchievementProgress>& achievements);

  void Bind(Binder& bind) override;

 private:
  Object& AddRow();

  std::string _rowTemplate;
  Ref<Object> _rows;
};

}  // namespace vellora::platform
