/*
 * Runs the tab bar as a small state machine over _currentButton and _oldButton. OnButtonClick
 * sends Run to PressRun and other tabs to the AcctiveButton routine, which records the old tab,
 * opens or closes a page, has ActiveFunction swap the hud's screens, and waits for the animation.
 * Meanwhile _playingEffect is set and the tabs take no clicks. Apart from that, OnAfterFrame lays
 * the tabs out from weights that the tabs animate themselves.
 */
#include "game/screens/menu/hud_main_menu.h"

#include <array>

#include "engine/core/binder.h"
#include "engine/io/nrbf.h"
#include "engine/ui/widgets.h"
#include "game/foundation/util/device_specific.h"
#include "game/run/camera/camera_control.h"
#include "game/run/character/effect_teleport.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/menu/main_button_interface.h"
#include "game/screens/preview/hud_character3d_model.h"
#include "game/shops/collection/hud_character_shop.h"
#include "game/shops/relics/relic_hud_object.h"

namespace vellora {
namespace {

using enum HudMainMenu::TypeButton;
using Status = HudController::ScreenStatus;

constexpr float kSwitchSeconds = 0.95f;
constexpr Vec2 kNotchInset{66, 36};

// By tab.
constexpr std::array kStatusOfTab = {Status::_ZEZEZA,  Status::_UPGRADE, Status::_SHOP,
                                     Status::_SETTING, Status::_NONE,    Status::_NONE};

// The table follows the order of TypeButton, so a new tab needs an entry at the same place.
// BT_Shop is 2 and gives _SHOP; BT_Run and BT_None have no screen and give _NONE.
Status StatusOf(HudMainMenu::TypeButton tab) { return kStatusOfTab.at(static_cast<size_t>(tab)); }

}  // namespace

void HudMainMenu::Bind(Binder& bind) {
  bind.Children("tabs", _listButton);
  bind.Child("shopTab/badge", _notify);
  bind.Child("zezezasTab/badge", _notifyZezeza);
  bind.Action("OnButtonClick", &HudMainMenu::OnButtonClick);
}

void HudMainMenu::OnCreated() { Instance = this; }

void HudMainMenu::OnStarted() {
  for (MainButtonInterface* tab : _listButton) tab->LayOutForDevice();
  if (DeviceSpecific::IphoneX()) {
    ui::Rect& bar = Owner().Require<ui::Rect>();
    bar.SetPosition({0, kNotchInset.y});
    // Comes to -132, which is 66 for each side.
    bar.SetWidth(-2 * kNotchInset.x);
  }
}

// Shares the bar's width out by the tabs' weights.
void HudMainMenu::OnAfterFrame() {
  // Summed anew each frame, as the weights change while a tab opens or closes. With four tabs at 1
  // and one at 1.4 the total is 5.4, so the open tab gets about 26 % of the bar and the others
  // about 18.5 % each.
  float total = 0;
  for (const MainButtonInterface* tab : _listButton) total += tab->weight;
  float edge = 0;
  for (const MainButtonInterface* tab : _listButton) {
    ui::Rect& rect = tab->_button->GetRect();
    rect.anchorMin.x = edge;
    // The new edge is both this tab's end and the next one's start, which leaves no gaps.
    rect.anchorMax.x = edge += tab->weight / total;
  }
}

// The tabs' order among the children must match TypeButton. BT_None stands for no tab, so
// AcctiveButton tests for it before calling.
MainButtonInterface& HudMainMenu::TabOf(TypeButton type) const { return *_listButton.at(static_cast<size_t>(type)); }

bool HudMainMenu::IsReadyEffect() const { return !_playingEffect && !EffectTeleport::_this->isEffectDoing; }

void HudMainMenu::OnButtonClick(TypeButton type) {
  if (!HudController::Instance->CheckDoneEffecctMainMenu(true)) return;
  if (type == BT_Run) return PressRun();
  CharacterSoundPlay::_this->PlaySoundButton();
  Start(AcctiveButton(type));
}

void HudMainMenu::PressRun() {
  HudController& hud = *HudController::Instance;
  // Noted before the press below, because closing the tab sets _currentButton back to BT_None.
  const bool tabWasOpen = _currentButton != BT_None;
  if (tabWasOpen) OnButtonClick(_currentButton);
  hud.ShowSubMenu() ? hud.AskForBoosts(false, false) : hud.StartGameClick(!tabWasOpen);
}

Routine HudMainMenu::AcctiveButton(TypeButton pressed) {
  _playingEffect = true;
  HudController::Instance->CanStartGame(false);
  for (MainButtonInterface* tab : _listButton) {
    tab->_button->SetClickable(false);
    tab->_animBack->SetActive(false);
  }
  // Must precede OpenTab and ReturnToMenu, which overwrite _currentButton. ActiveFunction then
  // needs both values, the old one to remove a screen and the new one to load a page.
  _oldButton = _currentButton;
  if (_oldButton != BT_None) TabOf(_oldButton).SetOpen(false);
  pressed == _oldButton ? ReturnToMenu() : OpenTab(pressed);
  ActiveFunction(pressed);
  co_await Seconds(kSwitchSeconds);

  _playingEffect = false;
  for (MainButtonInterface* tab : _listButton) tab->_button->SetClickable(true);
  if (_currentButton != BT_None) {
    FadeIn(TabOf(_currentButton)._animBack, 0.2f);
  } else {
    // Back on the bare menu, the preview model and the relic textures are dropped, but only after
    // the wait, so they last through the switch.
    HudCharacter3dModel::_this->DestroyModel();
    RelicHudObject::_this->SetOffAllTexture();
  }
}

void HudMainMenu::OpenTab(TypeButton pressed) {
  HudController& hud = *HudController::Instance;
  hud.PlayOut_TopCenter();
  hud.PlayOut_TopRight();
  hud.SetOutMidHud();
  pressed == BT_Setting ? hud.PlayOut_TopLeft() : hud.PlayIn_TopLeft();
  CameraControl::_this->EnableBlurCamera();
  _currentButton = pressed;
  TabOf(pressed).SetOpen(true);
}

void HudMainMenu::ReturnToMenu() {
  HudController& hud = *HudController::Instance;
  _currentButton = BT_None;
  // At -1 the hud comes straight back; at other values a routine started on the hud takes over.
  if (hud._charTelePort == -1) {
    hud.SetIn_Exit_Game();
  } else {
    hud.Start(hud.WaiteEffectTelePort());
  }
  CameraControl::_this->DisableBlurCamera();
}

void HudMainMenu::ActiveFunction(TypeButton pressed) {
  HudController& hud = *HudController::Instance;
  // Compares places in the bar: Upgrade to Shop is 1 to 2 and moves right to left. BT_None is the
  // highest value, so opening a first page moves left to right, as does closing one.
  _typeMove = _oldButton >= pressed ? TypeMove::LeftToRight : TypeMove::RightToLeft;
  hud.OutHud();
  // By value, since a dialog that presses a tab is still on top of the stack.
  hud.RemoveScreen(StatusOf(_oldButton));
  // Closing a page ends here, with the old screen removed and none put in its place.
  if (_currentButton == BT_None) return;
  hud.SetScreenStatus(StatusOf(_currentButton));
  switch (_currentButton) {
    case BT_Zezezas:
      return hud.LoadCharacterShop(HudCharacterShop::Tag::Zezeza);
    case BT_Upgrade:
      return hud.LoadUpgrade();
    case BT_Shop:
      return hud.LoadShop();
    // Reached by Setting; Run was turned aside in OnButtonClick.
    default:
      return hud.LoadHudSetting();
  }
}

}  // namespace vellora
