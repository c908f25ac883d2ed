/*
 * Shows the two boost switches and lets the player arm a boost for the run. What a switch shows
 * comes from an auto state and a held count in the save. A tap with none held offers a purchase;
 * otherwise it flips the auto state and redraws, without spending a boost. LoadActivePower sets up
 * both switches and keeps playEvent for the redraws that follow later taps.
 */
#include "game/screens/setup/hud_active_power.h"

#include <utility>

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/run/input/touch_control.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/auto_boost.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/dialog/dialog.h"
#include "game/shops/boosts/single_use_interface.h"

namespace vellora {
namespace {

using Boost = SingleUseInterface::TypeSingleUse;

const Colour kOpaqueWhite{1, 1, 1, 1};

// A state of 0 is left alone, and so is a boost still in stock. Otherwise the boost is disarmed
// and a negative count is lifted to 0, so Show never prints it for an armed boost.
void SwitchOffWhenNoneLeft(int& autoState, int& held) {
  if (autoState == 0 || held > 0) return;
  held = 0;
  autoState = AutoBoost::kOff;
}

void Flip(int& autoState) {
  CharacterSoundPlay::_this->PlaySoundButton();
  // Whatever isn't kOn becomes kOn, 0 included, so the first tap arms the boost.
  autoState = autoState == AutoBoost::kOn ? AutoBoost::kOff : AutoBoost::kOn;
}

void OfferMore(Boost boost) {
  HudController::Instance->InitDialog(Dialog::TypeDialog::ConfirmBoostBuy, "You have run out of this boost",
                                      "Do you want to buy more?", {}, static_cast<int>(boost));
}

}  // namespace

void HudActivePower::Bind(Binder& bind) {
  // The toggles are passed by pointer so that the loop fills the members themselves and not
  // copies.
  for (const auto& [name, toggle] :
       {std::pair{std::string("headStart"), &_headStart}, std::pair{std::string("doubleScore"), &_doubleScore}}) {
    bind.Child(name, toggle->button);
    bind.Child(name + "/tick", toggle->tick);
    bind.Child(name + "/icon", toggle->icon);
    bind.Child(name + "/count", toggle->count);
    bind.RequiredField(name + "Off", toggle->spriteLock);
    bind.RequiredField(name + "On", toggle->spriteActive);
  }
  bind.Child("headStartHint", _animHint);
  bind.Action("OnButtonHeadStart", &HudActivePower::OnButtonHeadStart);
  bind.Action("OnButtonDoubleScore", &HudActivePower::OnButtonDoubleScore);
}

void HudActivePower::Toggle::Show(int active, int held) const {
  const bool on = active == AutoBoost::kOn;
  icon->SetSprite(on ? spriteActive : spriteLock);
  icon->SetTint(kOpaqueWhite);
  tick->SetActive(on);
  count->SetText(FormatN0(held));
  count->SetTint(kOpaqueWhite);
}

void HudActivePower::LoadActivePower(bool playEvent) {
  HudController::Instance->_useBoostInGame = HudController::Instance->_isRestartGame;
  _playEvent = playEvent;
  auto& save = SaveGame::Data();
  // Both states are corrected before they are passed on below, or a boost that has run out would
  // still be drawn as on.
  SwitchOffWhenNoneLeft(save._autoDoubleScore, save._numDoubleScore);
  SwitchOffWhenNoneLeft(save._autoHeadStart, save._numHeadStart);
  LoadDoubleScore(save._autoDoubleScore, playEvent);
  LoadHeadStart(save._autoHeadStart, false);
}

void HudActivePower::LoadDoubleScore(int active, bool playEvent) {
  // During an event the Double Score button is hidden; the Head Start button stays whatever the
  // flag says.
  _doubleScore.button->SetActive(!playEvent);
  _doubleScore.Show(active, SaveGame::Data()._numDoubleScore);
}

void HudActivePower::LoadHeadStart(int active, bool /*playEvent*/) {
  _animHint->SetActive(!SaveGame::Data()._hadUseHeadStart);
  _headStart.Show(active, SaveGame::Data()._numHeadStart);
}

void HudActivePower::OnButtonHeadStart() {
  auto& save = SaveGame::Data();
  if (save._numHeadStart <= 0) return OfferMore(Boost::HeadStart);
  Flip(save._autoHeadStart);
  if (save._autoHeadStart == AutoBoost::kOn) {
    TouchControl::_this->SetTouchControlCanTouch(true);
  } else {
    MainCharacter::_this->ResetBoost();
  }
  // Set before LoadHeadStart, which hides the hint once this is true.
  save._hadUseHeadStart = true;
  LoadHeadStart(save._autoHeadStart, _playEvent);
  // A head start needs a road of its own; a restart builds that anyway.
  if (!HudController::Instance->_useBoostInGame) SegmentManager::_this->Respawn(false);
}

void HudActivePower::OnButtonDoubleScore() {
  auto& save = SaveGame::Data();
  // Leaves before the flip, so an empty stock can't be armed.
  if (save._numDoubleScore <= 0) return OfferMore(Boost::DoubleScore);
  Flip(save._autoDoubleScore);
  LoadDoubleScore(save._autoDoubleScore, _playEvent);
}

}  // namespace vellora
