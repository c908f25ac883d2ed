/*
 * Binds the dialog's content panels to their layouts and fills them. DialogNormal and
 * DialogChangeMode add their own widgets to what the base class binds, while the two boost panels
 * pass straight on to a widget that must sit on the same object.
 */
#include "game/screens/dialog/dialog_panels.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/dialog/dialog.h"
#include "game/screens/dialog/dialog_interface.h"
#include "game/screens/setup/hud_active_power.h"
#include "game/screens/setup/hud_buy_boost.h"

namespace vellora {

void DialogNormal::Bind(Binder& bind) {
  DialogInterface::Bind(bind);
  bind.OptionalChild("icon", _icon);
  bind.OptionalChild("amount", _strText_1);
  bind.Field("lockIcon", _iconLock);
  bind.Field("likeIcon", _iconLike);
}

// A type other than these two keeps the picture that the layout gave it.
void DialogNormal::SetIcon(Dialog::TypeDialog type) {
  if (type == Dialog::TypeDialog::LikeFB) _icon->SetSprite(_iconLike);
  if (type == Dialog::TypeDialog::Diffcult_Lock) _icon->SetSprite(_iconLock);
}

void DialogChangeMode::Bind(Binder& bind) {
  DialogInterface::Bind(bind);
  bind.Child("fromIcon", _iconCurrent);
  bind.Child("toIcon", _iconTarget);
  bind.Child("fromMode", _txtMode);
  bind.Child("toMode", _modeTarget);
  bind.RequiredField("icons", _spriteIcon);
  bind.RequiredField("modes", _modeNames);
}

void DialogChangeMode::ChangeDifficult() {
  const auto unlocked = static_cast<size_t>(SaveGame::Data()._typeCurrentUnlock);
  // The step runs from unlocked - 1 to unlocked. With three names, 2 shows names 1 and 2, while 0
  // has nothing before it and 3 is past the end, so both leave the panel as it was.
  if (unlocked == 0 || unlocked >= _modeNames.size()) return;
  // The icons must be as many as the names, which alone were checked above; at() throws if they
  // are fewer.
  _iconCurrent->SetSprite(_spriteIcon.at(unlocked - 1));
  _iconTarget->SetSprite(_spriteIcon.at(unlocked));
  _txtMode->SetText(_modeNames[unlocked - 1]);
  _modeTarget->SetText(_modeNames[unlocked]);
}

void DialogSellectRun::Init() {
  Owner().Require<HudActivePower>().LoadActivePower(HudController::Instance->_playEvent);
}

void DialogBoostBuyNew::Init(int boostType) { Owner().Require<HudBuyBoost>().InitHud(boostType); }

}  // namespace vellora
