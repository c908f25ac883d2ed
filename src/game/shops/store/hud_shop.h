// The earlier shop page, with boosts, upgrades and the store on three tabs. Nothing opens it any more.
#pragma once

#include "game/screens/common/tab_set.h"
#include "game/screens/controller/base_hud_screen.h"

namespace vellora {

class HudShop : public BaseHUDScreen {
 public:
  static inline Ref<HudShop> Instance;

  // 0 is the boosts, 1 the upgrades, 2 the store.
  void SwitchShop(int type, bool playEffect);

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }

 private:
  void OnClickTab(int type);

  TabSet _tabs;
  int _oldType = 0;
};

}  // namespace vellora
