// One tab of the main menu's bar, which grows while its page is open.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"
#include "game/screens/menu/hud_main_menu.h"

namespace vellora {

class MainButtonInterface : public Component {
 public:
  void SetOpen(bool open);
  void LayOutForDevice();

  HudMainMenu::TypeButton _type = HudMainMenu::TypeButton::BT_None;
  Ref<ui::Button> _button;
  Ref<Object> _animBack;  // the highlight behind the open tab
  float weight = 1;       // its share of the bar's width

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Image> _contance;
  Ref<ui::Text> _textBt;
  Ref<Object> _iconBt, _info;
};

}  // namespace vellora
