/*
 * Opening the tab refills the cards below this object, so their held counts follow the save, and
 * rewinds the pager.
 */
#include "game/shops/boosts/hud_single_use.h"

#include "engine/core/binder.h"
#include "game/shops/boosts/single_use_interface.h"
#include "game/shops/common/swipe_pager.h"

namespace vellora {

void HudSingleUse::Bind(Binder& bind) { bind.Child("pager", _pager); }

void HudSingleUse::InitIn() {
  for (SingleUseInterface* card : Owner().GetAllInChildren<SingleUseInterface>()) card->LoadInfo();
  _pager->Rewind();
}

}  // namespace vellora
