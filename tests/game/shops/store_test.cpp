#include "engine/core/markup.h"
#include "engine/core/templates.h"
#include "engine/ui/group.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/shops/collection/tab_loaders.h"
#include "game/shops/promotions/hud_promos.h"
#include "game/shops/promotions/promotion_config.h"
#include "game/shops/relics/notify_relic.h"
#include "game/shops/relics/relic_effect_strip.h"
#include "shop_test.h"

namespace vellora {
namespace {

using StoreTest = ShopTest;

TEST_F(StoreTest, WithNoOfferTheShopOpensOnTheStore) {
  Launch();
  Save()._dailyFlow.Close();
  Save()._retentionFlow.Close();
  Tap({"@shopTab"});
  ExpectSeen({"@store", "Not available"});
  Tap({"@promosTitle"});
  ExpectSeen({"You must run further to unlock Promos"});
  Back();
  ExpectSeen({"@store"});
  Back();
  EXPECT_FALSE(player->Sees("@shopPage"));
}

TEST_F(StoreTest, EveryPackHasATickingCardAndADialogThatSellsNothing) {
  Launch();
  Save()._retentionFlow.Close();
  Save()._dailyFlow.Init(Promotion::Head_Start);
  GameManagerConrol::Instance->StartUpdateSpecialOffer();
  Tap({"@shopTab"});
  const std::string before = player->State();
  player->Wait(2);
  EXPECT_NE(player->State().substr(0, before.find("buttons")), before.substr(0, before.find("buttons")));

  for (int pack = 0; pack <= static_cast<int>(Promotion::Collector_Pack); ++pack) {
    SCOPED_TRACE(pack);
    Save()._dailyFlow.SetPack(Promotion{pack});
    Save()._dailyFlow._indexBonus = pack % 2;
    HudPromos::Instance->Init();
    Tap({"@promoCard"});
    ExpectSeen({"@offerPanel", PromotionConfig::Instance->Pack(Promotion{pack})._name});
    if (pack <= static_cast<int>(Promotion::Double_Best_Price)) {
      EXPECT_EQ(player->Sees("BONUS"), pack % 2 == 1);
    }
    Tap({"Not available", "@close"});
  }
  ExpectSpent(0, 0);
}

TEST_F(StoreTest, ThePagesThatNothingOpensStillWork) {
  Launch();
  Object& layer = HudController::Instance->_opacityScreen->Owner();
  Object& oldShop = Templates::Spawn("Hud/HudShop", &layer);
  player->Frame();
  Tap({"Store"});
  ExpectSeen({"Not available"});
  EXPECT_FALSE(player->Sees("@boostPage"));
  oldShop.Destroy();

  const Markup tab = Markup::Parse(R"(<Panel anchor="stretch" component="Tag_Shop" page="Hud/HudShopNew"/>)", "tab");
  Templates::Spawn(tab, &layer).Require<Tag_Shop>().Load();
  player->Wait(1);
  ExpectSeen({"@promosTitle", "Not available"});
}

TEST_F(StoreTest, RelicNoticesFadeInWhenFedAndOutWhenLeftAlone) {
  using enum save::Relic::typeRelic;
  Launch();
  const auto step = [this](int frames) {
    while (frames-- > 0) {
      NotifyRelic::Instance->UpdateNotifyRelic();
      RelicEffectCoin::_this->UpdateEffect();
      player->Frame();
    }
  };
  NotifyEff& badge = *NotifyRelic::Instance->_notifyLeft;
  const auto& icons = RelicEffectCoin::_this->_listEffect;
  for (const auto relic : {Moon_Walker, God_Staff, Moon_Walker}) {
    badge.Init(relic);
    RelicEffectCoin::_this->AddEffect(relic);
  }
  step(20);
  EXPECT_FALSE(badge._hasZoom);
  EXPECT_TRUE(badge.HasRelic(God_Staff) && badge.Owner().At("badge").IsActive());
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_GT(icons[1]->_alpha->Alpha(), 0.5f);

  step(130);
  EXPECT_FALSE(badge.Owner().At("badge").IsActive() || icons[0]->IsActive());
  RelicEffectCoin::_this->AddEffect(God_Staff);
  EXPECT_EQ(icons.size(), 1u);
}

}  // namespace
}  // namespace vellora
