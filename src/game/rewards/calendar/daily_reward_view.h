// The reward calendar: a page of day cells that slides in when it is created.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class DayReward;

class DailyRewardView : public Component {
 public:
  void OnButtonExit();
  void OnButtonViewDay14() {}
  // Turns day 14 to its VIP side or back, at once or with a flip.
  void ViewDay14(int day);
  Routine PlayView14();

  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  void ShowProgress(DayReward& cell, int index) const;
  void ShowReward(DayReward& cell, int index) const;
  static Routine ReturnToMenu(Ref<DailyRewardView> page);

  Ref<ui::Group> _canvasGroup, _board;
  std::vector<Ref<DayReward>> _listDaily;
  Colour _basePass = kWhite, _baseActive = kWhite;
  Colour _vip14_1 = kWhite, _vip14_2 = kWhite;
  std::string _coin, _star, _slow;
  Ref<ui::Text> _vip14_coin, _vip14_star;
  Ref<Object> _vipSide;
  bool _isView = false;
  bool _closing = false;
};

}  // namespace vellora
