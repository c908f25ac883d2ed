// Posts the player's rating and review to the makers' web form. A post that fails is lost.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace vellora {

class RattingAnalytics : public Component {
 public:
  static inline Ref<RattingAnalytics> instance;

  void SendRattingAnalytics(const std::string& userId, const std::string& fbID, const std::string& ratting,
                            const std::string& review);
  Routine Post(std::string userId, std::string fbID, std::string ratting, std::string review);

  void Bind(Binder& bind) override;
  void OnCreated() override;

  std::string URL;
};

}  // namespace vellora
