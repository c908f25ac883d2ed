/*
 * Runs the page where a strip of world cards is scrolled and the card in the middle decides what
 * the text and button offer. InitIn opens the strip at the world saved as played; from then on
 * OnAfterFrame watches the page number, calls LoadWorldInfo when it changes and lays the cards out
 * again. OnButtonPlay offers to buy a locked world, hands the current one to the main menu, or
 * moves the game to another through ChangeWorld.
 */
#include "game/screens/world/hud_world.h"

#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/io/nrbf.h"
#include "engine/ui/interface.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"
#include "game/run/road/segment_manager.h"
#include "game/run/scene/sun_follow.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/dialog/dialog.h"
#include "game/screens/loading/loading_mini.h"
#include "game/screens/menu/hud_main_menu.h"

namespace vellora {
namespace {

constexpr int kIceWorld = 1;  // and the last that can be entered
constexpr float kCardReach = 420;
constexpr float kSmallestCard = 0.4f;
constexpr float kCardPull = 450;
constexpr float kNotchScale = 0.8f;
constexpr float kRestingSpeed = 20;

bool IsUnlocked(int world) { return SaveGame::Data()._listWorld.at(world)._unlock; }

int PriceOf(int world) { return Design()._FileVellora_World._SheetWorld[world].star; }

}  // namespace

void WorldInterface::Bind(Binder& bind) {
  bind.Child("shifted", _rect);
  bind.Child("scaled", _scale);
}

// Pixels are divided by the canvas scale, so the constants mean the same at different resolutions.
// A card 210 units right of the middle has away = 0.5: it shrinks to 0.7 and is pulled 225 to the
// left. From 420 units on, away stays at 1, which gives 0.4 and 450.
void WorldInterface::LayOut() {
  const float x = _scale->Require<ui::Rect>().ScreenPosition().x;
  const float scale = Owner().GetInParent<ui::Canvas>()->Scale();
  const float offset = (x - static_cast<float>(Screen::Width()) / 2) / scale;
  const float away = Clamp01(std::abs(offset) / kCardReach);
  _scale->SetLocalScale(Lerp(1.0f, kSmallestCard, away));
  PlaceAtX(_rect, -std::copysign(kCardPull * away, offset));
}

void WorldModel::Bind(Binder& bind) { bind.Field("speedRotate", SpeedRotate); }

void WorldModel::OnFrame() { Owner().Rotate(kUp * SpeedRotate * Time::Delta()); }

void HudWorld::Bind(Binder& bind) {
  bind.Child("enterWorld", _button);
  bind.Child("priceStar", _iconStar);
  bind.Child("howToUnlock", _txtUnlok);
  bind.Child("price", _txtPrice);
  bind.Child("purchase", _txtPurchase);
  bind.Child("strip", _scorllBar);
  bind.Children("cards", _listWord);
  bind.Action("OnButtonPlay", &HudWorld::OnButtonPlay);
}

void HudWorld::OnCreated() {
  Instance = this;
  _studio = Templates::Spawn("screens/world_studio");
}

void HudWorld::OnEnabled() { _studio->SetActive(true); }

void HudWorld::OnDisabled() {
  if (_studio) _studio->SetActive(false);
}

void HudWorld::InitIn() {
  ui::ArrangeNow(Owner());
  // Setting lastPage along with the strip keeps OnAfterFrame from taking the opening page for a
  // change.
  lastPage = SaveGame::Data()._typeMapPlay;
  _scorllBar->SetPage(lastPage);
  LoadWorldInfo(lastPage);
}

void HudWorld::OnAfterFrame() {
  const int page = _scorllBar->Page();
  if (std::exchange(lastPage, page) != page) LoadWorldInfo(page);
  for (WorldInterface* card : _listWord) card->LayOut();
}

void HudWorld::LoadWorldInfo(int world) {
  _world = world;
  const bool offered = world <= kIceWorld;
  // Worlds 0 and 1 are offered. For a later page the save is not asked, since at() throws for a
  // world that it does not list.
  const bool locked = offered && !IsUnlocked(world);
  _button->SetActive(offered);
  _iconStar->SetActive(locked);
  _txtUnlok->SetActive(locked);
  _txtPurchase->SetActive(locked);
  _txtUnlok->SetText(" Unlock this World by reaching Professional Area\nin \"Dori Vev edar\", or unlock now by");
  _txtPrice->SetText(locked ? FormatN0(PriceOf(world)) : "GO NOW!");
  PlaceAt(_button, 0, locked ? -240 : -220);
  if (!DeviceSpecific::IphoneX()) return;
  // On this device these values replace the ones set just above, so the order matters.
  PlaceAt(_button, 0, locked ? -195 : -170);
  PlaceAt(_txtUnlok, 0, -130);
  _txtUnlok->SetFontSize(20);
  _button->SetLocalScale(kNotchScale);
  for (WorldInterface* card : _listWord) card->_rect->SetLocalScale(kNotchScale);
}

void HudWorld::OnButtonPlay() {
  HudController& hud = *HudController::Instance;
  // A reference into the save: the exchange below stores the choice and also tells whether it was
  // current already. With 0 saved and 1 chosen, 1 is stored and the world change starts; pressing
  // again finds 1 and goes to the main menu.
  int& played = SaveGame::Data()._typeMapPlay;
  if (!IsUnlocked(_world)) {
    if (_world == kIceWorld) OfferUnlock();
  } else if (std::exchange(played, _world) == _world) {
    HudMainMenu::Instance->OnButtonClick(HudMainMenu::TypeButton::BT_Zezezas);
  } else {
    CharacterSoundPlay::_this->PlaySoundButton();
    hud.Start(hud.ChangeWorld());
  }
}

void HudWorld::OfferUnlock() {
  HudController& hud = *HudController::Instance;
  const int price = PriceOf(_world);
  // Owning exactly the price is enough. No stars are taken here; the dialog receives the world's
  // number and asks first.
  if (SaveGame::Data()._star < price) return hud.PopupDialogStar(price);
  hud.InitDialog(Dialog::TypeDialog::Unlock_World, "Unlock Ice Vevedar",
                 "Are you sure you want to unlock Ice Vevedar? This cost " + FormatN0(price) + " star.", {}, _world);
}

bool HudWorld::CanLoadModel() const {
  return !_scorllBar->Dragging() && !_scorllBar->Settling() && std::abs(_scorllBar->Velocity()) <= kRestingSpeed;
}

Routine HudWorld::ChangeWorld() {
  co_await LoadingMini::Cover();
  co_await Seconds(1);
  // Read from the save, where OnButtonPlay stored the choice before starting this routine. The
  // road and sun are swapped while the loading cover is up.
  const int world = SaveGame::_this->GetCurrentWorldPlay();
  SegmentManager::_this->LoadSegmentWorldConfig(world, true);
  SunFollow::_this->Init(world);
  co_await Seconds(1);
  LoadingMini::Instance->SetOutLoading();
}

}  // namespace vellora
