/*
 * Spawns each tab's page on its first Load, keeps it for later ones, and calls its InitIn every
 * time.
 */
#include "game/shops/collection/tab_loaders.h"

#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "game/screens/controller/base_hud_screen.h"
#include "game/shops/boosts/hud_single_use.h"
#include "game/shops/characters/hud_zezeza.h"

namespace vellora {

void TabLoader::Bind(Binder& bind) { bind.RequiredField("page", _template); }

// Brings the page in front of its siblings and makes it active before the caller enters it.
Object& TabLoader::ShowPage() {
  if (!_page) _page = Templates::Spawn(_template, &Owner());
  _page->MoveToLast();
  _page->SetActive(true);
  return *_page;
}

void Tag_World::Load() { ShowPage().Require<BaseHUDScreen>().InitIn(); }

Routine Tag_Zezeza::Enter() {
  const Ref<HudZezeza> page = ShowPage().Require<HudZezeza>();
  // The page is active for a frame before InitIn runs, unlike on the other tabs, which enter at
  // once.
  co_await NextFrame();
  page->InitIn(HudZezeza::Tag::Zezeza);
}

void Tag_Felix::Load() { ShowPage().Require<BaseHUDScreen>().InitIn(); }

void Tag_Boost::Load() { ShowPage().Require<HudSingleUse>().InitIn(); }

void Tag_Shop::Load() { ShowPage().Require<BaseHUDScreen>().InitIn(); }

}  // namespace vellora
