// The treasure hunt's button on the main menu: the week's prize and the time left. A tap zooms into the event screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "game/screens/common/countdown_label.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class HudWeeklyEven : public Component {
 public:
  void Init(bool appear);
  void InHud(float delay);
  void OutHud(bool playEvent);
  // Zooms back from the event screen.
  void BackEvent();
  void ConfigValue();
  void GetStringTime(TimeSpan remaining);
  void UpdateTimeCoolDown(TimeSpan remaining);
  void GetTimeEnd() {}

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnDestroyed() override { EndArrival(); }

  bool _isPlayEffect = false;
  int _charBonus = -1;
  int _PetBonus = -1;

 private:
  void ShowPrize();
  void GetStringTimeFromRemote(TimeSpan remaining);
  void BeginArrival();
  void EndArrival();
  void OnButtonClick();

  Ref<ui::Button> _button;
  Ref<ui::Group> _group;
  Ref<ui::Image> _iconChar;
  Ref<ui::Text> _charName, _strTimeEnd, _strStartEvent, _strTitle;
  Ref<Object> _open, _close, _start;
  CountdownLabel _closedFor;
  bool _arriving = false;
};

}  // namespace vellora
