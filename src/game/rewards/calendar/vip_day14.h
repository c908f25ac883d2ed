// The backpack button of the 14-day VIP reward.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

// Draws one button from the saved VIP state, while its countdown text is handed in through
// UpdateTime. PlayIn and PlayOut slide it between two heights, and PlayOut ends in
// SetActive(false).
class VipDay14 : public Component {
 public:
  void SetActive(bool active);
  void Config();
  void UpdateTime(TimeSpan remaining);
  void PlayIn();
  void PlayOut();

  void Bind(Binder& bind) override;

 private:
  void OnButton();

  Ref<ui::Button> _button;
  Ref<ui::Image> _icon, _base;
  Ref<ui::Text> _time;
  Ref<Object> _glow;
  std::string _backPackLock, _backPackActive;
};

}  // namespace vellora
