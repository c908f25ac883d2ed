/*
 * Runs the shop page with the store and promos tabs. InitIn picks the first tab, InitShop resets
 * the page around it, and later taps go through Choose to SwitchTag, which also works out where
 * the back key leads.
 */
#include "game/shops/store/hud_shop_new.h"

#include "engine/core/binder.h"
#include "game/foundation/save/save_game.h"
#include "game/shops/common/shop_actions.h"
#include "game/shops/promotions/hud_promos.h"
#include "game/shops/store/hud_store.h"

namespace vellora {
namespace {

constexpr int kOpenTitleSize = 24;
constexpr int kClosedTitleSize = 20;

}  // namespace

void HudShopNew::Bind(Binder& bind) {
  _tabs.Bind(bind);
  _tabs.Mirror();
  bind.Child("store", _hudStore);
  bind.Child("promos", _hudPromos);
  bind.Child("promosBadge", _notify);
  bind.Action("OnClickButtonStore", &HudShopNew::OnClickButtonStore);
  bind.Action("OnClickButtonPromos", &HudShopNew::OnClickButtonPromos);
}

void HudShopNew::InitIn() {
  const SaveGame::DataSaveDetailNew& save = SaveGame::Data();
  InitShop(save._dailyFlow.IsEnable() || save._retentionFlow.IsEnable() ? Tag::Promos : Tag::Store);
}

void HudShopNew::InitShop(Tag tag) {
  // Set before SwitchTag, which compares against it to find the previous tab.
  _initTag = tag;
  _tabs.HidePanels();
  _notify->SetActive(SaveGame::Data()._notifyPromo);
  _hudPromos->Init();
  SwitchTag(tag, false);
}

void HudShopNew::SwitchTag(Tag tag, bool playEffect) {
  const Tag old = std::exchange(_tag, tag);
  // Opened on Promos, a tap on Store makes this Promos; a tap back on Promos makes it NONE.
  _prevTag = tag == _initTag ? Tag::NONE : GetOtherTag(tag);
  _tabs.Highlight(static_cast<int>(tag), kOpenTitleSize, kClosedTitleSize);
  if (!playEffect) return _tabs.Show(static_cast<int>(tag));
  if (tag == old) return;
  // The incoming panel is refreshed before it slides into view.
  tag == Tag::Promos ? _hudPromos->Init() : _hudStore->LoadInfoStore();
  _tabs.Slide(*this, static_cast<int>(old), static_cast<int>(tag), {});
}

void HudShopNew::Choose(Tag tag) {
  shop::PlayButtonSound();
  SwitchTag(tag, true);
}

}  // namespace vellora
