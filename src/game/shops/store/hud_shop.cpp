/*
 * Runs a three-tab shop page: a tap plays the button sound, then SwitchShop records the tab,
 * highlights its title and slides the panels.
 */
#include "game/shops/store/hud_shop.h"

#include "engine/core/binder.h"
#include "game/shops/common/shop_actions.h"

namespace vellora {
namespace {

constexpr int kTitleSize = 24;

}  // namespace

void HudShop::Bind(Binder& bind) {
  _tabs.Bind(bind);
  _tabs.Mirror();
  bind.Action("OnClickTab", &HudShop::OnClickTab);
}

void HudShop::SwitchShop(int type, bool playEffect) {
  const int old = std::exchange(_oldType, type);
  _tabs.Highlight(type, kTitleSize, kTitleSize);
  // Tapping the open tab again gives type equal to old, so nothing slides.
  if (playEffect && type != old) _tabs.Slide(*this, old, type, {});
}

void HudShop::OnClickTab(int type) {
  shop::PlayButtonSound();
  SwitchShop(type, true);
}

}  // namespace vellora
