/*
 * Rebuilds the page of promotion cards from the daily and retention flows in the save. Init clears
 * the old cards and pages, adds one page, puts a card on it for each enabled flow whose pack is in
 * range, and shows a notice if none was made.
 */
#include "game/shops/promotions/hud_promos.h"

#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "game/foundation/save/save_game.h"
#include "game/shops/common/swipe_pager.h"
#include "game/shops/promotions/item_promos.h"

namespace vellora {

void HudPromos::Bind(Binder& bind) {
  Instance = this;
  bind.Child("pager", _pager);
  bind.Child("nothingOnOffer", _textNo);
  bind.RequiredField("page", _page);
  bind.RequiredField("boostCard", _boostPack);
  bind.RequiredField("removeCard", _removePack);
  bind.RequiredField("collectorCard", _collectorPack);
  bind.RequiredField("bestSellerCard", _bestSeller);
}

void HudPromos::Init() {
  SaveGame::DataSaveDetailNew& save = SaveGame::Data();
  save._notifyPromo = false;
  // The references to the old cards are dropped along with their pages, so the list holds only
  // cards of the current build.
  _listPromo.clear();
  _pager->ClearPages();
  Object& page = _pager->AddPage(_page);
  if (save._dailyFlow.IsEnable()) AddCard(save._dailyFlow._typePromo, page);
  if (save._retentionFlow.IsEnable()) AddCard(save._retentionFlow._typePromo, page);
  _pager->Rewind();
  _textNo->SetActive(_listPromo.empty());
}

void HudPromos::AddCard(Promotion pack, Object& page) {
  // The test relies on the declaration order of Promotion. A pack outside this range gets no card,
  // so the notice can appear even while a flow is enabled.
  if (pack < Promotion::Head_Start || pack > Promotion::Collector_Pack) return;
  // emplace_back returns the stored reference, through which the new card is initialised.
  _listPromo.emplace_back(Templates::Spawn<ItemPromos>(TemplateFor(pack), &page))->Init(pack);
}

const std::string& HudPromos::TemplateFor(Promotion pack) const {
  if (pack == Promotion::Best_Seller) return _bestSeller;
  if (pack == Promotion::Collector_Pack) return _collectorPack;
  // Permanent packs share the card of Remove_Ads; whatever is left uses the boost card.
  return pack == Promotion::Remove_Ads || PromotionConfig::IsPermanent(pack) ? _removePack : _boostPack;
}

}  // namespace vellora
