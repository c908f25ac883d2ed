/*
 * Invites the player to like the game's page and retires itself once the save says that is done.
 * The tap only opens the dialog; the saved state is read when the widget has slid out, and from
 * there the house ad may take its turn.
 */
#include "game/rewards/widgets/hud_like_fb.h"

#include "engine/core/binder.h"
#include "game/foundation/save/save_game.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {
namespace {

constexpr int kLikeDone = 2;
constexpr int kHouseAdNeverShown = 0;
constexpr int kHouseAdDue = 1;
constexpr int kDescriptionSize = 20;

}  // namespace

void HudLikeFB::Bind(Binder& bind) {
  SideWidget::Bind(bind);
  bind.Action("OnButtonOpen", &HudLikeFB::OnButtonOpen);
}

void HudLikeFB::OnSlidOut() {
  auto& save = SaveGame::Data();
  if (save._stateLikeFB != kLikeDone) return;
  Owner().Destroy();
  // Only a state of 0 moves on to 1, so an ad already due or opened is not started again. The
  // routine belongs to the controller because this widget has just been destroyed.
  if (save._stateOrvaneAds != kHouseAdNeverShown) return;
  save._stateOrvaneAds = kHouseAdDue;
  HudController::Instance->Start(HudController::Instance->WaiteOrvaneAdsComptete());
}

void HudLikeFB::OnButtonOpen() {
  if (!CanBePressed()) return;
  CharacterSoundPlay::_this->PlaySoundButton();
  HudController::Instance->InitDialog(Dialog::TypeDialog::LikeFB, "Like Vellora!",
                                      "Where all folks who play Vellora's having fun as a family!\n"
                                      "Where everyone can chat with us about everything relating to Vellora too.",
                                      DialogInterface::BoxConfig::Large(kDescriptionSize), {}, false, true, "No",
                                      "Like Now!");
}

}  // namespace vellora
