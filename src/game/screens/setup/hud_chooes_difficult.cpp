/*
 * Shows the modes as buttons, marks the locked and the chosen one, and starts a run when an open
 * mode is tapped. A button's place in _difficult is its value in TypeDifficult, and locks, marker
 * and taps all rely on that. SwitchDiffcult redraws the modes from the save and rebuilds the road
 * only after a real change. PlayIn and PlayOut fade the whole group and switch its buttons on and
 * off.
 */
#include "game/screens/setup/hud_chooes_difficult.h"

#include <fmt/format.h>

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/io/nrbf.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/save/save_game.h"
#include "game/run/road/segment_manager.h"
#include "game/run/road/texture_manager.h"
#include "game/screens/common/auto_boost.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/dialog/dialog.h"
#include "game/screens/dialog/dialog_interface.h"

namespace vellora {
namespace {

using Mode = SaveGame::TypeDifficult;

constexpr float kLockedAlpha = 0.5f;
constexpr float kLockY = 9, kLockScale = 1.2f;

// Modes unlock in order: with Hard (1) as the highest, 0 and 1 are open and 2 is locked.
bool IsLocked(int mode) { return mode > static_cast<int>(SaveGame::Data()._typeCurrentUnlock); }

void ExplainLock(Mode mode) {
  const GameDesignParam& tuning = *GameDesignParam::Instance;
  const bool insane = mode == Mode::Insane;
  // Any mode but Insane is explained as Hard. The points are asked for in the mode just below:
  // Normal for Hard, Hard for Insane.
  const char* name = insane ? "Insane" : "Hard";
  HudController::Instance->InitDialog(
      Dialog::TypeDialog::Diffcult_Lock, fmt::format("{} Mode Is Locked!", name),
      fmt::format("Reach {} points in {} Mode\nto unlock {} Mode!",
                  insane ? tuning._pointUnlockInsane : tuning._pointUnlockHard, insane ? "Hard" : "Normal", name),
      DialogInterface::BoxConfig::Large(), {}, false, true, "No", "OK");
}

}  // namespace

void HudChooesDifficult::Bind(Binder& bind) {
  std::vector<Ref<ui::Button>> buttons;
  // The order of the children decides which mode each button stands for.
  bind.Children("modes", buttons);
  for (const Ref<ui::Button>& button : buttons) {
    const Object& parts = button->Owner();
    _difficult.push_back({button, parts.At("icon"), parts.At("caption"), parts.At("marker").Require<ui::Image>()});
  }
  bind.RequiredField("chosenSprite", _select);
  bind.RequiredField("lockSprite", _clock);
  bind.Action("OnButtonChange", &HudChooesDifficult::OnButtonChange);
}

void HudChooesDifficult::OnCreated() { Instance = this; }

// Passes false, so showing the current mode doesn't rebuild the road.
void HudChooesDifficult::Init() { SwitchDiffcult(static_cast<int>(SaveGame::Data()._typeCurrentPlay), false); }

void HudChooesDifficult::SwitchDiffcult(int currentPlay, bool hasChange) {
  for (int i = 0; i < std::ssize(_difficult); ++i) {
    const Difficult& mode = _difficult[i];
    const bool locked = IsLocked(i);
    SetAlpha(mode._icon, locked ? kLockedAlpha : 1);
    SetAlpha(mode._mode, locked ? kLockedAlpha : 1);
    // One image serves as both lock and chosen marker, and the lock wins if a mode is both. An
    // open mode that isn't chosen shows neither.
    mode._lockSelect->SetActive(locked || i == currentPlay);
    mode._lockSelect->SetSprite(locked ? _clock : _select);
    mode._lockSelect->Owner().SetLocalScale(locked ? kLockScale : 1);
    PlaceAt(mode._lockSelect, 0, locked ? kLockY : 0);
  }
  ApplyWorld();
  if (hasChange) SegmentManager::_this->Respawn(false);
}

// The ice world begins at Hard. Hard and Insane stay as they are: only a fade-in shows them and a fade-out hides them.
void HudChooesDifficult::ApplyWorld() {
  // Any other world leaves the Normal button as it was.
  const int world = SaveGame::_this->GetCurrentWorldPlay();
  if (world == TextureManager::Dori_Map) _difficult.at(0)._button->SetActive(true);
  if (world == TextureManager::Ice_Map) _difficult.at(0)._button->SetActive(false);
}

void HudChooesDifficult::ShowModes(bool show) {
  for (const Difficult& mode : _difficult) mode._button->SetActive(show);
}

void HudChooesDifficult::OnButtonChange(int mode) {
  HudController& hud = *HudController::Instance;
  // The checks come before any change to the save, so a refused tap leaves the current mode in
  // place.
  if (!hud.CheckDoneEffecctMainMenu(true)) return;
  auto& save = SaveGame::Data();
  if (IsLocked(mode)) return ExplainLock(Mode{mode});
  if (Mode{mode} == Mode::Normal && save._autoHeadStart == AutoBoost::kOn) {
    return hud.InitDialog(Dialog::TypeDialog::Comfirm, "Warning!", "Head Start can't be used in the Normal mode.", {},
                          {}, false, true, "", "OK");
  }
  save._typeCurrentPlay = Mode{mode};
  SwitchDiffcult(mode, true);
  // The menu is known to be idle; a pop-up may have left the start button hidden, which must not swallow the tap.
  hud.StartGameClick(true);
}

void HudChooesDifficult::PlayIn() {
  // ShowModes turns on every button, Normal too, so ApplyWorld has to follow to hide it again in
  // the ice world.
  ShowModes(true);
  ApplyWorld();
  // Stops a fade-out still under way, whose end would otherwise hide the modes that have just been
  // shown.
  Tween::KillAll(*this);
  FadeTo(*this, 1, 0.75f).OnComplete([this] { SetTakesTouches(*this, true); });
}

void HudChooesDifficult::PlayOut() {
  Tween::KillAll(*this);
  // The buttons are switched off only when the fade is over, or they would vanish at once instead
  // of fading.
  FadeTo(*this, 0, 0.5f).OnComplete([this] {
    SetTakesTouches(*this, false);
    ShowModes(false);
  });
}

}  // namespace vellora
