// Turns the save's counters into achievement progress and reports it to the game service.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace vellora {

class AchivementConfig : public Component {
 public:
  enum class enumTypeAchivement { unknow = -1, time_01, score_01, score_02, jump_01, land_01, coin_01, trophy_01 };

  static inline Ref<AchivementConfig> _this;

  // The kind's row in the sheet of kinds, which is its enumTypeAchivement; -1 when unknown.
  static int GetTypeAchivement(const std::string& kindName);
  void CompleteAchivement(int index);
  void ReportAchivement();

  void OnCreated() override;
};

}  // namespace vellora
