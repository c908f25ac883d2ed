/*
 * Fills a side widget with the house ad held by the game manager and opens its link on a tap. The
 * saved ad state links the tap to the end of the slide, where an opened ad's widget is destroyed.
 */
#include "game/rewards/widgets/hud_orvane_ads.h"

#include "engine/core/binder.h"
#include "engine/io/links.h"
#include "engine/ui/widgets.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/save/save_game.h"
#include "game/run/sound/character_sound_play.h"

namespace vellora {
namespace {

constexpr int kOpened = 2;

}  // namespace

void HudOrvaneAds::Bind(Binder& bind) {
  SideWidget::Bind(bind);
  bind.Child("title", _txtTitle);
  bind.Child("description", _txtDescription);
  bind.Child("icon", _icon);
  bind.Action("OnButtonOpen", &HudOrvaneAds::OnButtonOpen);
}

void HudOrvaneAds::Config() {
  GameManagerConrol& game = *GameManagerConrol::Instance;
  _txtDescription->SetText(game._adsInfo.description);
  _txtTitle->SetText(game._adsInfo.title);
  game.SetIcon(_icon);
}

void HudOrvaneAds::OnSlidOut() {
  if (SaveGame::Data()._stateOrvaneAds == kOpened) Owner().Destroy();
}

void HudOrvaneAds::OnButtonOpen() {
  if (!CanBePressed()) return;
  CharacterSoundPlay::_this->PlaySoundButton();
  Links::OpenWeb(GameManagerConrol::Instance->_adsInfo.link);
  // Must be set before the slide ends, since OnSlidOut reads it to choose between destroying the
  // widget and merely leaving it hidden.
  SaveGame::Data()._stateOrvaneAds = kOpened;
  OutHud();
}

}  // namespace vellora
