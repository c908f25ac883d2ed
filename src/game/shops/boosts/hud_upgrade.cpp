/*
 * Opening the page reloads each power-up's row from the save and rewinds the pager, which alone
 * keeps the current page.
 */
#include "game/shops/boosts/hud_upgrade.h"

#include "engine/core/binder.h"
#include "game/shops/boosts/upgrade_interface.h"
#include "game/shops/common/sweep.h"
#include "game/shops/common/swipe_pager.h"

namespace vellora {

void HudUpgrade::Bind(Binder& bind) { bind.Child("pager", _pager); }

void HudUpgrade::InitIn() {
  for (UpgradeInterface* row : Owner().GetAllInChildren<UpgradeInterface>()) row->LoadPower();
  _pager->Rewind();
}

void HudUpgrade::SwitchPage(int page) { _pager->SwitchPage(page); }

int HudUpgrade::getCurrentPage() const { return _pager->CurrentPage(); }

// The sweep is aimed before the switch; true tells the caller that a page was turned.
bool HudUpgrade::GoToFirstPage() {
  if (getCurrentPage() == 0) return false;
  sweep::Aim(-1);
  SwitchPage(0);
  return true;
}

}  // namespace vellora
