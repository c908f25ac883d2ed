/*
 * Fills a promotion card from the catalogue and passes a tap on to the HUD's dialog. Bind collects
 * the card's reward views; Init then looks the pack up, keeps its type and writes the texts,
 * rewards and remaining time. PromotionConfig must be loaded by then, since Pack throws for an
 * entry that is not there.
 */
#include "game/shops/promotions/item_promos.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/screens/controller/hud_controller.h"
#include "game/shops/promotions/reward_view.h"

namespace vellora {

const Sprite* ItemPromos::GetSpriteItem(int kind) { return RewardView::SpriteOf(kind); }

void ItemPromos::Bind(Binder& bind) {
  _countdown.Bind(bind);
  bind.Child("packName", _namePack);
  bind.Child("discount", _discount);
  bind.Child("worth", _rectWorth);
  for (RewardView* reward : Owner().GetAllInChildren<RewardView>()) _rewards.push_back(reward);
  bind.Action("OnButtonBuy", &ItemPromos::OnButtonBuy);
}

void ItemPromos::Init(Promotion pack) {
  const PromotionConfig::PromotionDetail& detail = PromotionConfig::Instance->Pack(pack);
  _typePromo = pack;
  _namePack->SetText(detail._name);
  _discount->SetText(fmt::format("-{}%", detail._percentOFF));
  _rectWorth->SetActive(!PromotionConfig::IsPermanent(pack));
  // Views count from 0 and slots from 1, so view 0 shows Main(1); a fourth view would get an empty
  // reward.
  for (int i = 0; i < std::ssize(_rewards); ++i) _rewards[i]->Show(detail.Main(i + 1));
  UpdateTimeCoolDown(GameManagerConrol::Instance->GetTimeSpan(pack));
}

void ItemPromos::OnButtonBuy() {
  // InitDialog is given no pack, so the choice travels in this field and is set first.
  HudController::Instance->_typePromo = _typePromo;
  HudController::Instance->InitDialog(Dialog::TypeDialog::Promotion, "", "", {}, {}, false, false);
}

void PromosRemove::Init(Promotion pack) {
  ItemPromos::Init(pack);
  // After the base Init, whose Show call sets this same icon and would overwrite the picture.
  if (pack == Promotion::Remove_Ads) _rewards.at(0)->icon->SetSprite("icons/ads_off");
}

}  // namespace vellora
