// Today's offer of the daily or the retention rotation; a tap opens its dialog.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "game/foundation/design/promotion.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class HudStartPack : public Component {
 public:
  // It does not slide, so it is there at once either way.
  void Init(bool /*appear*/, bool isDailyFlow) { ConfigValue(isDailyFlow); }
  void InHud(float /*delay*/) { ConfigValue(_isDailyFlow); }
  void OutHud() {}
  void ConfigValue(bool isDailyFlow);
  void UpdateTimeCoolDown(TimeSpan remaining);

  void Bind(Binder& bind) override;

  Promotion _typePromo = Promotion::None;

 private:
  void ShowIcon() const;
  void OnButtonOpen();

  Ref<ui::Text> _timeEnd, _title, _txtOff;
  Ref<ui::Image> _icon;
  Ref<Object> _bassOff;
  std::string _remove;
  bool _isDailyFlow = false;
};

}  // namespace vellora
