// The five-day board of the daily quest. It slides in when it is created.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class RewardInterface;

class HudDailyInfo : public Component {
 public:
  static inline Ref<HudDailyInfo> Instance;

  void Init();
  void InHud();
  void OutHud();
  void OnButtonExit();

  void Bind(Binder& bind) override;
  void OnCreated() override;

  std::string _iconLock, _iconActive;

 private:
  Ref<ui::Group> _canvasGroup, _board;
  std::vector<Ref<RewardInterface>> _listDay;
};

}  // namespace vellora
