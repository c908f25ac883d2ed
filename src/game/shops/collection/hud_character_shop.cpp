/*
 * Switches the collection page between its tabs and has the open tab's loader show its page. The
 * buttons go through Choose to SwitchTag with a slide, while InitShop opens a tab directly. Tag
 * values serve as indexes for both the tab set and the loaders, so the panels must stand in the
 * order of the enum.
 */
#include "game/shops/collection/hud_character_shop.h"

#include "engine/core/binder.h"
#include "game/shops/collection/tab_loaders.h"
#include "game/shops/common/shop_actions.h"
#include "game/shops/relics/relic_hud_object.h"

namespace vellora {

void HudCharacterShop::Bind(Binder& bind) {
  bind.Child("titles", _rectTopButton);
  bind.Children("panels", _loaders);
  _tabs.Bind(bind);
  bind.Action("OnClickButtonWorld", &HudCharacterShop::OnClickButtonWorld);
  bind.Action("OnClickButtonZezeza", &HudCharacterShop::OnClickButtonZezeza);
  bind.Action("OnClickButtonFelix", &HudCharacterShop::OnClickButtonFelix);
  bind.Action("OnClickButtonBoots", &HudCharacterShop::OnClickButtonBoots);
}

void HudCharacterShop::InitIn() {
  // Later entries change nothing, so the tab that was open stays open.
  if (std::exchange(isInited, true)) return;
  _tabs.HidePanels();
  _tabs.Highlight(static_cast<int>(Tag::None));
}

void HudCharacterShop::InitShop(Tag tag) {
  _tabs.HidePanels();
  SwitchTag(tag, false);
}

// Without the effect the tab is shown and loaded even if it is already open; with it, a click on
// the open tab loads nothing.
void HudCharacterShop::SwitchTag(Tag tag, bool playEffect) {
  const Tag old = std::exchange(_tag, tag);
  _tabs.Highlight(static_cast<int>(tag));
  if (!playEffect) {
    _tabs.Show(static_cast<int>(tag));
    LoadOpenTab();
  } else if (tag != old) {
    // Known at once, so that a back key during the slide already leads to the right tab.
    _prevTag = tag == Tag::Zezeza ? Tag::None : Tag::Zezeza;
    // LoadOpenTab reads _tag when the callback runs, so it loads the tab that is selected by then.
    _tabs.Slide(*this, static_cast<int>(old), static_cast<int>(tag), [this] {
      PlayInTopRect();
      LoadOpenTab();
    });
  }
}

void HudCharacterShop::OnClickButtonZezeza() {
  if (_tag != Tag::Zezeza) RelicHudObject::_this->SetOffAllTexture();
  Choose(Tag::Zezeza);
}

void HudCharacterShop::Choose(Tag tag) {
  shop::PlayButtonSound();
  SwitchTag(tag, true);
}

void HudCharacterShop::LoadOpenTab() {
  // None stands for no tab and so has no loader to call.
  if (_tag != Tag::None) _loaders.at(static_cast<int>(_tag))->Load();
}

}  // namespace vellora
