/*
 * Plays the shop as a player would and compares what the screen shows with the save and the live
 * objects. Each test starts from Launch, which leaves a rich player on a menu at rest. Offers,
 * bonus slots and unlocked modes are then written straight into the save, before the tap or dialog
 * that has to show them. Pages and dialogs that the menu does not lead to are spawned or opened by
 * hand. The last test quits its own game and checks the purchases from a second process, so there
 * the save on disk is all that carries over.
 */
#include "engine/core/format.h"
#include "engine/core/markup.h"
#include "engine/core/templates.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/shops/collection/tab_loaders.h"
#include "game/shops/promotions/hud_promos.h"
#include "game/shops/promotions/promotion_config.h"
#include "game/shops/relics/notify_relic.h"
#include "game/shops/relics/relic_effect_strip.h"
#include "game/shops/store/hud_shop_new.h"
#include "shop_test.h"

namespace vellora {
namespace {

using StoreTest = ShopTest;

TEST_F(StoreTest, WithNoOfferTheShopOpensOnTheStore) {
  Launch();
  // The case needs both offers gone, so they are closed after the boot and before the shop opens.
  Save()._dailyFlow.Close();
  Save()._retentionFlow.Close();
  Tap({"@shopTab"});
  ExpectSeen({"@store", "Not available"});
  // Opening the shop on its first page is no move between pages, so the previous tag stays NONE
  // until the tap on the promotions records Store.
  EXPECT_EQ(HudShopNew::Instance->GetPreviousTag(), HudShopNew::Tag::NONE);
  Tap({"@promosTitle"});
  ExpectSeen({"You must run further to unlock Promos"});
  EXPECT_EQ(HudShopNew::Instance->GetPreviousTag(), HudShopNew::Tag::Store);
  // The first step back returns from the promotions to the store, the second leaves the shop.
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
  // Only the part of the state before the word "buttons" is compared, so a shown text has to
  // change within two seconds; a change among the buttons alone would not count.
  const std::string before = player->State();
  player->Wait(2);
  EXPECT_NE(player->State().substr(0, before.find("buttons")), before.substr(0, before.find("buttons")));

  // Walks the packs by number from 0 to Collector_Pack, so the enum must stay without gaps in that
  // range.
  for (int pack = 0; pack <= static_cast<int>(Promotion::Collector_Pack); ++pack) {
    SCOPED_TRACE(pack);
    Save()._dailyFlow.SetPack(Promotion{pack});
    // Odd packs get slot 1 and even ones slot 0: pack 3 must show BONUS and pack 2 must not. Past
    // Double_Best_Price the label is not checked.
    Save()._dailyFlow._indexBonus = pack % 2;
    // Initialised again so that the card stands for the pack just written to the save.
    HudPromos::Instance->Init();
    Tap({"@promoCard"});
    ExpectSeen({"@offerPanel", PromotionConfig::Instance->Pack(Promotion{pack})._name});
    if (pack <= static_cast<int>(Promotion::Double_Best_Price)) {
      EXPECT_EQ(player->Sees("BONUS"), pack % 2 == 1);
    }
    Tap({"Not available", "@close"});
  }
  // InitDialog is not told which pack to show, so _typePromo has to be set before the call.
  HudController::Instance->_typePromo = Promotion::Shard_Char_Pack;
  HudController::Instance->InitDialog(Dialog::TypeDialog::Promotion, "", "", {}, {}, false, false);
  player->Wait(1);
  ExpectSeen({"@shardAvatar", "Shard Pack"});
  // Measured against the 100,000 coins and 1,000 stars of the start, so a sale by any tap above
  // would show here.
  ExpectSpent(0, 0);
}

// The retention offer draws its bonus slot for its own pack, and its dialog shows that slot, not the daily one's.
TEST_F(StoreTest, AnOfferShowsTheBonusDrawnForIt) {
  struct Case {
    Promotion daily;
    int dailySlot;
    Promotion retention;
    int retentionSlot;
    bool bonus;
  };
  // The dialog is opened for Coin_Magnet each time. In the first row the daily offer is another
  // pack, so the retention slot 1 decides and BONUS shows; in the third both offers hold
  // Coin_Magnet and the daily slot 1 wins over the retention slot 0.
  constexpr Case kCases[] = {
      {Promotion::Head_Start, 0, Promotion::Coin_Magnet, 1, true},
      {Promotion::Head_Start, 1, Promotion::Coin_Magnet, 0, false},
      {Promotion::Coin_Magnet, 1, Promotion::Coin_Magnet, 0, true},
      {Promotion::None, 0, Promotion::Coin_Magnet, 1, true},
  };
  Launch();
  for (const Case& offer : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(offer.daily) << " " << offer.dailySlot);
    offer.daily == Promotion::None ? Save()._dailyFlow.Close() : Save()._dailyFlow.Init(offer.daily);
    Save()._retentionFlow.Init(offer.retention);
    // Written after both Init calls, so that the slots of the case replace whatever Init left
    // there.
    Save()._dailyFlow._indexBonus = offer.dailySlot;
    Save()._retentionFlow._indexBonus = offer.retentionSlot;
    HudController::Instance->_typePromo = Promotion::Coin_Magnet;
    HudController::Instance->InitDialog(Dialog::TypeDialog::Promotion, "", "", {}, {}, false, false);
    player->Wait(1);
    ExpectSeen({"@offerPanel"});
    EXPECT_EQ(player->Sees("BONUS"), offer.bonus);
    Tap({"@close"});
  }
}

TEST_F(StoreTest, ThePagesThatNothingOpensStillWork) {
  Launch();
  Object& layer = HudController::Instance->_opacityScreen->Owner();
  Object& oldShop = Templates::Spawn("Hud/HudShop", &layer);
  player->Frame();
  Tap({"Store"});
  ExpectSeen({"Not available"});
  EXPECT_FALSE(player->Sees("@boostPage"));
  // Both pages show "Not available", so the first must be gone before that text can speak for the
  // second.
  oldShop.Destroy();

  const Markup tab = Markup::Parse(R"(<Panel anchor="stretch" component="Tag_Shop" page="Hud/HudShopNew"/>)", "tab");
  Templates::Spawn(tab, &layer).Require<Tag_Shop>().Load();
  player->Wait(1);
  ExpectSeen({"@promosTitle", "Not available"});
}

TEST_F(StoreTest, TheChangeOfModeShowsTheModeLeftAndTheModeReached) {
  using save::TypeDifficult;
  Launch();
  const struct {
    TypeDifficult unlocked;
    const char* from;
    const char* to;
  } cases[] = {{TypeDifficult::Hard, "Normal", "Hard"}, {TypeDifficult::Insane, "Hard", "Insane"}};
  // The returned panel belongs to the dialog now open, so it must not be used after the tap that
  // closes it.
  const auto open = [this](TypeDifficult unlocked) -> const Object& {
    Save()._typeCurrentUnlock = unlocked;
    HudController::Instance->InitDialog(Dialog::TypeDialog::Change_Mode, "Change Mode", "");
    player->Wait(1);
    return Dialog::Instance->Owner().At("changeModePanel");
  };
  for (const auto& [unlocked, from, to] : cases) {
    const Object& panel = open(unlocked);
    EXPECT_EQ(panel.At("fromMode").Require<ui::Text>().GetText(), from);
    EXPECT_EQ(panel.At("toMode").Require<ui::Text>().GetText(), to);
    Tap({"@close"});
  }
  // Depends on the order of the cases: the last one reached Insane, and SpecialEvent must still
  // show that.
  EXPECT_EQ(open(TypeDifficult::SpecialEvent).At("toMode").Require<ui::Text>().GetText(), "Insane")
      << "another mode changes nothing";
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
  // Moon_Walker is fed twice but gets one icon, so three calls leave two in the strip.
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
  // The two icons that faded out no longer count, so the new one is alone in the list.
  EXPECT_EQ(icons.size(), 1u);

  // The right-hand strip and the badges' own entry take nothing.
  NotifyRelic::Instance->AddEffect(God_Staff, true);
  RelicEffectRight::_this->AddEffect(God_Staff);
  step(20);
  EXPECT_FALSE(badge.Owner().At("badge").IsActive());
  EXPECT_TRUE(RelicEffectRight::_this->_listEffect.empty());
}

TEST_F(StoreTest, WhatWasBoughtIsStillThereAfterARestart) {
  Launch();
  Tap({"@zezezasTab", "@Tobin", "Purchase Shard", "@moreShards", "@buyShards", "@close"});
  Tap({"@felixTitle", "@buyPet", "@yes", "@boostTitle", "@buyFive", "@yes"});
  Tap({"@zezezaTitle", "@skin1", "@buy", "@yes"});
  // Taken after the last purchase and formatted as the screen prints it, because the other process
  // looks for this very text.
  const std::string purse =
      fmt::format("expect \"{}\"\n expect \"{}\"\n", FormatN0(Save().currentCoin), FormatN0(Save()._star));
  // The first game has to end before the second process opens the same save.
  player->Quit();
  player.reset();
  EXPECT_EQ(PlayInAnotherProcess("boot\n wait 8\n key Escape\n wait 8\n tap @zezezasTab\n wait 2\n" + purse + R"(
      expect "2/10"
      expect "Playing"
      tap @skin0
      absent "Playing"
      tap @felixTitle
      until "Unsummon" 2
      tap @boostTitle
      until "YOU HAVE: 7" 2)"),
            0);
}

}  // namespace
}  // namespace vellora
