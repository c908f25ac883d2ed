// The character of this week's sale; a tap opens its card.
#pragma once

#include "engine/core/date_time.h"
#include "game/rewards/widgets/side_widget.h"

namespace vellora {

class HudWeeklySaveOff : public SideWidget {
 public:
  void ConfigValue() override;

  void Bind(Binder& bind) override;

  int _charSaveOff = -1;
  Ref<ui::Text> _timeEnd;
  TimeSpan _timeSpan;

 private:
  std::optional<HudController::TypeAppear> OwnPopup() const override { return HudController::TypeAppear::Save_Off; }
  void OnSlidOut() override;
  void GetTimeEnd();
  bool Tick();
  void OnButtonClick();

  Ref<ui::Image> _iconChar;
  Ref<ui::Text> _charName;
};

}  // namespace vellora
