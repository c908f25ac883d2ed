// The publisher's house ad.
#pragma once

#include "game/rewards/widgets/side_widget.h"

namespace vellora {

class HudOrvaneAds : public SideWidget {
 public:
  // Init and InHud both come through this override, so the ad's texts and icon are read again at
  // each showing.
  void ConfigValue() override { Config(); }
  void Config();

  void Bind(Binder& bind) override;

 private:
  void OnSlidOut() override;
  void OnButtonOpen();

  Ref<ui::Text> _txtTitle, _txtDescription;
  Ref<ui::Image> _icon;
};

}  // namespace vellora
