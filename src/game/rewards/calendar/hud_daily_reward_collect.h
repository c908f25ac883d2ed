// The calendar's button on the main menu: the day, and the time until it can be claimed.
#pragma once

#include "engine/core/date_time.h"
#include "game/rewards/widgets/side_widget.h"

namespace vellora {

class HudDailyRewardCollect : public SideWidget {
 public:
  void ConfigValue() override;
  void UpdateTimeCoolDown(TimeSpan remaining);

  void Bind(Binder& bind) override;

 private:
  std::optional<HudController::TypeAppear> OwnPopup() const override {
    return HudController::TypeAppear::Daily_Reaward;
  }
  void OnSlidOut() override;
  void OnButtonOpen();

  Ref<ui::Text> timeInfo, _textDay;
  Ref<Object> _ready;
};

}  // namespace vellora
