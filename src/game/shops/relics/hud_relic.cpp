/*
 * Lays out one entry for each owned character on pages of two rows, using the character's index as
 * the relic's. Init can be called again, since it clears the old pages first.
 */
#include "game/shops/relics/hud_relic.h"

#include "engine/core/binder.h"
#include "game/foundation/save/save_game.h"
#include "game/shops/common/swipe_pager.h"
#include "game/shops/relics/relic_hud_object.h"
#include "game/shops/relics/relic_page.h"

namespace vellora {
namespace {

constexpr int kInARow = 5;
constexpr int kOnAPage = 2 * kInARow;

}  // namespace

void HudRelic::Bind(Binder& bind) {
  bind.RequiredField("page", _relicPage);
  bind.Child("pager", _pager);
}

void HudRelic::Init() {
  // First, since it activates the relics whose quests are done, and the entries should show them so.
  RelicHudObject::_this->SetOnAllTexture();

  _pager->ClearPages();
  const auto& characters = SaveGame::Data().listCharacterShop;
  RelicPage* page = nullptr;
  for (int character = 0, placed = 0; character < std::ssize(characters); ++character) {
    if (!characters[character].IsOwned()) continue;
    // Only owned characters are counted, so no gaps appear: the first five go to the upper row,
    // the next five to the lower, and the eleventh gets place 0 and opens a new page.
    const int place = placed++ % kOnAPage;
    if (place == 0) page = &_pager->AddPage(_relicPage).Require<RelicPage>();
    page->InitRelicItem(place < kInARow ? *page->GroupUp : *page->GroupDown, character);
  }
  _pager->Rewind();
}

}  // namespace vellora
