// The treasure hunt's screen: the prize, what the next play costs, and the button that starts it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "game/screens/common/countdown_label.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class HudEventPlaying : public Component {
 public:
  void Init();
  // Shows whether the next play is free or paid.
  void Config();
  void UpdateTimeCoolDown(TimeSpan remaining);
  void OnButtonPlay(int mode);
  void OnButtonOut();
  bool ShowSubMenu() const;

  void Bind(Binder& bind) override;
  void OnCreated() override;

  bool _isPlayEffect = false;

 private:
  void ShowArt() const;
  void ShowPrize() const;
  void FitToNotch() const;
  Routine PlayIn();
  Routine PlayOut();

  Ref<ui::Group> _group;
  Ref<ui::Image> _bg, _title, _statusReward;
  Ref<ui::Text> _name, _descrip, _txtBottom, _price;
  Ref<Object> _rectFree, _rectStar, _rectTime, _rectPlayFree, _leftInfo, _rectButton, _rectReward;
  std::string bgNormal, titleNormal, _rewardlock, _rewardUnlock;
  CountdownLabel _nextFreePlay;
};

}  // namespace vellora
