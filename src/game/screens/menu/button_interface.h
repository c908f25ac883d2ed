// A button that shows one child while it is enabled and another while it is not.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class ButtonInterface : public Component {
 public:
  static constexpr const char* HEX_ACTIVE = "#00000046";
  static constexpr const char* HEX_DISABLE = "#FFFFFF62";

  void SetEnable(bool active);

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Button> _button;
  Ref<Object> _enableInfo, _disableInfo;
};

}  // namespace vellora
