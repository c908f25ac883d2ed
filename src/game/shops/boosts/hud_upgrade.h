// The page on which power-ups are levelled up with coins.
#pragma once

#include "game/screens/controller/base_hud_screen.h"

namespace vellora {

class SwipePager;

class HudUpgrade : public BaseHUDScreen {
 public:
  void InitIn() override;
  void SwitchPage(int page);
  int getCurrentPage() const;
  // For the back key: false when the first page is shown already.
  bool GoToFirstPage();

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<SwipePager> _pager;
};

}  // namespace vellora
