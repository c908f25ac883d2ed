// The widget of the three-day welcome bonus.
#pragma once

#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/rewards/widgets/side_widget.h"

namespace vellora {

// Keeps a countdown of its own beside the saved bonus: ConfigValue sets it from the saved time and
// Tick runs it down. The lists of pictures, days and checks are all indexed by day.
class HudDailyBonus : public SideWidget {
 public:
  void ConfigValue() override;

  void Bind(Binder& bind) override;

 private:
  void OnSlidOut() override;
  void ShowDay(int day) const;
  bool Tick();
  void StopTimers() const;
  void OnButtonOpen();

  Ref<ui::Text> topInfo, bottomInfo, timeInfo;
  Ref<ui::Image> icon;
  Ref<Object> _partical;
  std::vector<std::string> _prizes;  // pictures, by day
  std::string dayLock, dayActive;
  std::vector<Ref<ui::Image>> _days;
  std::vector<Ref<Object>> _checks;
  TimeSpan _timeCount;
};

}  // namespace vellora
