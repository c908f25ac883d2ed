/*
 * Plays the character shop as a user would, through taps, drags and the back key, and then
 * compares the screen with the save. A test launches the game first, changes the save or the
 * design sheets where it needs a special case, and opens the tab after that, so the page is shown
 * with the changed data. Prices and shard counts come from CharacterFacts rather than from fixed
 * numbers, so the sheets can be rebalanced without breaking the tests. ExpectSpent takes coins
 * first and stars second.
 */
#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/util/device_specific.h"
#include "game/rewards/widgets/hud_weekly_save_off.h"
#include "game/shops/characters/character_facts.h"
#include "game/shops/characters/character_shop_interface.h"
#include "game/shops/characters/hud_zezeza.h"
#include "game/shops/collection/hud_character_shop.h"
#include "game/shops/pets/hud_pet_shop.h"
#include "shop_test.h"

namespace vellora {
namespace {

using CharactersTest = ShopTest;

// Positions in the character sheets and the save's lists; Vela is 0.
constexpr int kTobin = 1, kMarlow = 2, kLumi = 3, kFern = 16;

// Reads the names in display order, which makes the sorting testable. A count above the group's
// size gives the whole group, as the resize never lengthens the list with empty names.
std::vector<std::string> FirstCells(const char* group, int count) {
  std::vector<std::string> names;
  for (const Object* cell : HudZezeza::Instance->Owner().At(group).Children()) names.push_back(cell->Name());
  names.resize(std::min<int>(count, names.size()));
  return names;
}

TEST_F(CharactersTest, ASkinIsBoughtOnceForTheCharacterOnTheCard) {
  Launch();
  Tap({"@zezezasTab", "@skin2"});
  Hammer("@buy");
  ExpectSeen({fmt::format("unlock Vela? This cost {} star.", CharacterFacts(0).SkinPrice(2))});
  Hammer("@yes");
  // One price and no more may be gone, however often the two buttons were hit.
  ExpectSpent(0, CharacterFacts(0).SkinPrice(2));
  EXPECT_EQ(Save().currentCharacterChossing, 0);
  EXPECT_EQ(Save().currentCharacterSkin, 2);
  EXPECT_FALSE(player->Sees("@collection"));
}

TEST_F(CharactersTest, TooFewStarsOrALockedCharacterBuyNoSkin) {
  Launch();
  // One star short of the price, so the dialog must name a gap of exactly 1.
  Save()._star = CharacterFacts(0).SkinPrice(1) - 1;
  Tap({"@zezezasTab", "@skin1", "@buy"});
  ExpectSeen({"You need 1 more stars."});
  Tap({"@yes", "@Tobin", "@skin1"});
  ExpectSeen({"Unlock Tobin first"});
  EXPECT_FALSE(player->Sees("@buy"));
  EXPECT_FALSE(CharacterFacts(0).OwnsSkin(1));
}

TEST_F(CharactersTest, ShardsAreChosenWithTheArrowsAndTheLastOneUnlocks) {
  Launch();
  const CharacterFacts tobin(kTobin);
  // The choice starts at 1 and cannot go below it: fewer leaves 1, then more twice gives 2 and 3.
  Tap({"@zezezasTab", "@Tobin", "Purchase Shard", "@fewerShards", "@moreShards", "@moreShards", "@buyShards"});
  EXPECT_EQ(tobin.ShardsHeld(), 3);
  ExpectSpent(tobin.PriceOfShards(3), 0);

  const Vec2 arrow = Dialog::Instance->Owner().At("moreShards").Require<ui::Rect>().ScreenPosition();
  // Holding the arrow for 2 seconds keeps counting until the shards held and chosen reach the
  // number needed, where it stops.
  Play(fmt::format("touch down 0 {0:.0f} {1:.0f}\n wait 2\n touch up 0 {0:.0f} {1:.0f}", arrow.x, arrow.y));
  ExpectSeen({fmt::format("{0}/{0}", tobin.ShardsNeeded())});
  Hammer("@buyShards");
  // The sum counts from the launch, so it includes the 3 shards bought before. It fits because
  // shards cost the same singly or together: the price of 3 plus the price of the rest is the
  // price of the full set.
  ExpectSpent(tobin.PriceOfShards(tobin.ShardsNeeded()), 0);
  EXPECT_EQ(Save().currentCharacterChossing, kTobin);
}

TEST_F(CharactersTest, TheStripSortsByProgressAndACompleteCharacterUnlocksForFree) {
  Launch();
  CharacterFacts(kMarlow).Record().currentShard = 2;
  // Far more than needed, to show that ShardsHeld stops at the full number while the record may
  // hold more. Lumi is then complete and sorts before Marlow with 2 and Tobin with 0.
  CharacterFacts(kLumi).Record().currentShard = 999;
  Tap({"@zezezasTab"});
  EXPECT_EQ(FirstCells("locked", 3), (std::vector<std::string>{"Lumi", "Marlow", "Tobin"}));
  EXPECT_EQ(CharacterFacts(kLumi).ShardsHeld(), CharacterFacts(kLumi).ShardsNeeded());
  // A character that is locked and not on offer has no cell, which the lookup reports as -1.
  EXPECT_EQ(HudZezeza::Instance->GetIndexCharByDes(kFern), -1);

  Tap({"@Lumi", "Unlock character"});
  ExpectSpent(0, 0);
  EXPECT_EQ(Save().currentCharacterChossing, kLumi);

  SaveGame::_this->SetUnlockCharacter(kFern, 0, false);
  player->Wait(6);
  Tap({"@zezezasTab"});
  // The character in use leads the owned group, so Lumi comes before Vela although Vela has the
  // lower number. Asking for 9 returns the three there are.
  EXPECT_EQ(FirstCells("owned", 9), (std::vector<std::string>{"Lumi", "Vela", "Fern"}));
  Tap({"@Fern", "Play"});
  EXPECT_EQ(Save().currentCharacterChossing, kFern);
}

TEST_F(CharactersTest, HastyTapsLeaveTheCardAndTheTabsInStep) {
  Launch();
  Tap({"@zezezasTab"});
  // The second tap falls into the swap that the first began and must be dropped; otherwise the
  // card and the selected cell could name different characters.
  Play("tap @Tobin\n wait 0.2\n tap @Marlow\n wait 1.5");
  EXPECT_EQ(HudZezeza::Instance->GetIndexCharByShop(), kTobin);
  ExpectSeen({"Tobin"});

  Play("tap @boostTitle\n wait 0.1\n tap @zezezaTitle\n wait 0.25\n tap @gearsTitle\n tap @charactersTitle\n wait 2");
  ExpectSeen({"Playing"});
  EXPECT_FALSE(player->Sees("@boostPage"));
}

TEST_F(CharactersTest, EveryOtherTabLeadsBackToTheCharactersAndTheTitlesCanBeHidden) {
  using Tag = HudCharacterShop::Tag;
  Launch();
  Tap({"@zezezasTab"});
  HudCharacterShop& collection = *HudCharacterShop::Instance;
  EXPECT_EQ(collection.GetCurrentTag(), Tag::Zezeza);
  // World is reached from Felix, yet its previous tag is still Zezeza: the way back leads to the
  // first tab, not to the one visited last. On the first tab itself it is None.
  for (const auto& [title, tag] : {std::pair{"@felixTitle", Tag::Felix}, std::pair{"@worldTitle", Tag::World}}) {
    Tap({title});
    EXPECT_EQ(collection.GetCurrentTag(), tag) << title;
    EXPECT_EQ(collection.GetPreviousTag(), Tag::Zezeza) << title;
  }
  Tap({"@zezezaTitle"});
  EXPECT_EQ(collection.GetPreviousTag(), Tag::None);
  // The sub-tabs lead back to the first of theirs in the same way.
  Tap({"@gearsTitle"});
  EXPECT_EQ(HudZezeza::Instance->GetPrevTag(), HudZezeza::Tag::Zezeza);
  Tap({"@charactersTitle"});
  EXPECT_EQ(HudZezeza::Instance->GetPrevTag(), HudZezeza::Tag::NONE);
  Tap({"@felixTitle", "@skillsTitle"});
  EXPECT_EQ(HudPetShop::Instance->GetPrevTag(), HudPetShop::Tag::Felix);

  collection.PlayOutTopRect();
  player->Frame();
  EXPECT_FALSE(player->Sees("@felixTitle"));
  collection.PlayInTopRect();
  player->Frame();
  EXPECT_TRUE(player->Sees("@felixTitle"));
}

TEST_F(CharactersTest, TheBackKeyDuringASwapShowsTheNewCharacterInASkinOfItsOwn) {
  Launch();
  // A skin number picked among Vela's four may have no match among Marlow's two, so it must not be
  // carried over when the back key cuts the swap short.
  Tap({"@zezezasTab", "@skin2"});  // Vela has four skins, Marlow two
  Play("tap @Marlow\n tap @gearsTitle\n key Escape\n wait 2");
  EXPECT_EQ(HudZezeza::Instance->GetIndexCharByShop(), kMarlow);
}

TEST_F(CharactersTest, TheGalleryPagesTheOwnedRelicsAndActivatesFinishedOnes) {
  Launch();
  for (int character = 1; character <= 10; ++character) SaveGame::_this->SetUnlockCharacter(character, 0, false);
  Save()._listRelic.at(kTobin)._currentValue = 1e9;
  Save()._listRelic.at(10)._currentValue = 1;
  // With the value at 1 the percentage is one unit's share, so dividing by it scales the value to
  // 99.9% of the goal. For a goal of 500 the share is 0.002 and the value becomes 499.5. The text
  // must then read 99% and not round up to a finished relic.
  Save()._listRelic.at(10)._currentValue *= 0.999 / SaveGame::_this->GetPercentRelicQuest(10);
  Tap({"@zezezasTab", "@gearsTitle"});
  EXPECT_TRUE(SaveGame::_this->RelicIsActive(kTobin));
  ExpectSeen({"@model"});
  EXPECT_FALSE(player->Sees("99%"));

  // Two drags to the left turn two pages, from Tobin's finished relic to that of character 10.
  Play("drag 900 400 500 400\n wait 1.5\n drag 900 400 500 400\n wait 1.5");
  ExpectSeen({"99%"});
  EXPECT_FALSE(player->Sees("@model"));
}

TEST_F(CharactersTest, TheEventOfferSellsTheMissingShardsOnce) {
  Launch();
  const CharacterFacts tobin(kTobin);
  tobin.Record().currentShard = tobin.ShardsNeeded() - 7;
  const double price = tobin.PriceOfShards(7);
  HudController::Instance->InitDialog(Dialog::TypeDialog::OfferCharacter, "", "", {}, kTobin);
  player->Wait(1);
  // Both prices are on the offer, the real one and one 2.5 times as high: 100 would stand beside
  // 250.
  ExpectSeen({fmt::format("{}", price), fmt::format("{}", price * 2.5), "Ends in: "});
  Hammer("@buyCharacter");
  ExpectSpent(price, 0);
  EXPECT_EQ(Save().currentCharacterChossing, kTobin);
}

TEST_F(CharactersTest, TooFewCoinsBuyNoShardAndTheShopOpensAgain) {
  Launch();
  const CharacterFacts tobin(kTobin);
  // Enough for one shard but 1 coin short of two, so the refusal must buy nothing at all, not the
  // one shard that could be paid for.
  Save().currentCoin = tobin.PriceOfShards(2) - 1;
  Tap({"@zezezasTab", "@Tobin", "Purchase Shard", "@moreShards", "@buyShards"});
  ExpectSeen({"You need 1 more coins."});
  Back();
  EXPECT_EQ(tobin.ShardsHeld(), 0);

  Save().currentCoin = tobin.PriceOfShards(1);
  // The reopened panel starts again at one shard, not at the 2 chosen before, and a purse that
  // holds the exact price is enough.
  Tap({"Purchase Shard", "@buyShards"});
  EXPECT_EQ(tobin.ShardsHeld(), 1);
  EXPECT_EQ(Save().currentCoin, 0);
}

TEST_F(CharactersTest, ShardsWithoutAPriceHaveToBeRunFor) {
  Launch();
  auto& sheet = GameDesign::Instance()._FileVellora_Character._SheetCharacter_shard;
  // The rows are copied, changed and assigned back as a whole. With both prices at 0 the panel
  // offers a run in place of the purchase.
  std::vector<design::ShardRow> rows(sheet.begin(), sheet.end());
  rows[kTobin].coin_per_shard = rows[kTobin].star_per_shard = 0;
  sheet.Assign(rows);

  Tap({"@zezezasTab", "@Tobin", "Purchase Shard"});
  EXPECT_FALSE(player->Sees("@buyShards"));
  Tap({"@runForShards"});
  player->Wait(2);
  EXPECT_FALSE(player->Sees("@shardPanel") || player->Sees("@collection")) << player->State();
  ExpectSeen({"Select Boosts"});
}

TEST_F(CharactersTest, AShortStoryShowsWholeAndALongOneIsCutBetweenLetters) {
  Launch();
  auto& sheet = GameDesign::Instance()._FileVellora_Character._SheetCharacter_Des;
  std::vector<design::CharacterTextRow> rows(sheet.begin(), sheet.end());
  rows[kTobin].description = "Short and sweet.";
  rows[kMarlow].description = "Über café naïveté, déjà vu, señor Zoë.";
  sheet.Assign(rows);

  Tap({"@zezezasTab", "@Tobin"});
  ExpectSeen({"Short and sweet."});
  EXPECT_FALSE(player->Sees("See more"));
  Tap({"@Marlow"});
  // The part kept is 30 letters but 36 bytes in UTF-8, and the ñ that follows takes two bytes. A
  // cut that counted bytes alone could leave half a letter on the screen.
  ExpectSeen({"Über café naïveté, déjà vu, se...", "See more"});
}

TEST_F(CharactersTest, ASalePriceCountsDownAndThenGivesWayToTheUsualOne) {
  Launch();
  Tap({"@zezezasTab", "@skin1"});
  // After 2.5 of the 5.5 seconds 3 are left, which gives "00m 03s"; 4 more pass the end, and the
  // usual price has to return without the page being reopened.
  const TimeSpan left = TimeSpan::FromSeconds(5.5);
  Save()._weeklyEvent._timeEnd = Clock::Now() + left;
  HudController::Instance->_hudWeeklySaveOff->_timeSpan = left;
  HudZezeza::Instance->Owner().At("firstCard").Require<CharacterShopInterface>().SetSaveOff(77, 33);
  player->Wait(2.5);
  ExpectSeen({"77", "33", "Ends in: 00m 03s"});
  player->Wait(4);
  ExpectSeen({"Purchase"});
  EXPECT_FALSE(player->Sees("77") || player->Sees("@salePrice") || player->Sees("@saleTime"));
}

TEST_F(CharactersTest, ANotchedScreenAdjustsThePageOnce) {
  Launch();
  DeviceSpecific::_iosDevice = DeviceSpecific::IOS_Type::_iphoneX;
  // Leaving the page and coming back shows it a second time; an adjustment applied again would
  // move the model's size away from 360.
  Tap({"@zezezasTab", "@boostTitle", "@zezezaTitle"});
  EXPECT_EQ(HudZezeza::Instance->Owner().At("characterModel").Require<ui::Rect>().Size(), Vec2(360));
}

}  // namespace
}  // namespace vellora
