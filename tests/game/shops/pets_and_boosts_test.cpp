/*
 * Plays the pet shop, the single-use boosts and the upgrades through the same taps a user makes,
 * and checks them against the save and the design sheets. Pets and single-use boosts are paid for
 * in stars, upgrades in coins. Two tests go beyond the shop: one restarts the game in another
 * process to see the upgrades again, and one starts a run to see that the bought pet follows.
 */
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/pet_skills.h"
#include "game/run/pet/bird_follow.h"
#include "game/run/pet/pet_model.h"
#include "game/run/runner/main_character.h"
#include "game/shops/boosts/single_use_interface.h"
#include "game/shops/pets/hud_pet_shop.h"
#include "game/shops/pets/pet_interface.h"
#include "shop_test.h"

namespace vellora {
namespace {

using PetsTest = ShopTest;
using BoostsTest = ShopTest;
using PetState = SaveGame::Pets::enumPetState;

// Positions shared by the pet sheet and the save's list of pets.
constexpr int kBiscuit = 1, kBumble = 2, kWisp = 8;

TEST_F(PetsTest, ABoughtPetIsSummonedInPlaceOfTheLast) {
  Launch();
  const auto& pets = Design()._FileVellora_Pets._SheetPets;
  Tap({"@zezezasTab", "@felixTitle", "@Biscuit", "@buyPet"});
  Hammer("@yes");
  Tap({"@Bumble", "@buyPet", "@yes"});
  ExpectSpent(0, pets[kBiscuit].star + pets[kBumble].star);
  // Only one pet is out at a time, so summoning Bumble puts Biscuit back to merely owned.
  EXPECT_EQ(Save()._listPet[kBiscuit]._state, PetState::bough);
  EXPECT_EQ(Save()._listPet[kBumble]._state, PetState::chossing);

  Tap({"Unsummon"});
  EXPECT_EQ(Save()._listPet[kBumble]._state, PetState::bough);
  // Unsummoning changes the state but keeps the index, so the index alone does not tell whether a
  // pet is out; the state has to be read as well.
  EXPECT_EQ(Save().indexPetChossing, kBumble);
  Play("drag 200 400 500 400\n wait 1.5");
  Tap({"Summon"});
  EXPECT_EQ(Save().indexPetChossing, kBiscuit);
}

TEST_F(PetsTest, APrizePetGetsItsCellOnceItIsWon) {
  Launch();
  Tap({"@zezezasTab", "@felixTitle"});
  EXPECT_FALSE(HudPetShop::Instance->Owner().Find("Wisp"));
  SaveGame::_this->SetPetChoosing(kWisp);
  // The shop is left and entered again, which gives the won pet its cell and selects it.
  Tap({"@boostTitle", "@felixTitle"});
  EXPECT_EQ(HudPetShop::Instance->GetIndexPetByShop(), kWisp);
  ExpectSeen({"@Wisp", "Unsummon"});
}

TEST_F(PetsTest, HastyTapsLeaveTheCardAndTheTabsInStep) {
  Launch();
  Tap({"@zezezasTab", "@felixTitle"});
  // Biscuit's swap is still under way at the second tap, which therefore must not change the
  // choice.
  Play("tap @Biscuit\n wait 0.2\n tap @Bumble\n wait 1.5");
  EXPECT_EQ(HudPetShop::Instance->GetIndexPetByShop(), kBiscuit);
  ExpectSeen({"Short of leg"});

  Play("tap @skillsTitle\n wait 0.1\n tap @petsTitle\n wait 2");
  ExpectSeen({"@buyPet", "Short of leg"});
  EXPECT_FALSE(player->Sees("Draws treasure towards you."));
}

TEST_F(PetsTest, TheCardShowsTheCoinBonusThatARunPays) {
  Launch();
  Tap({"@zezezasTab", "@felixTitle", "@buyPet", "@yes"});
  const int pet = HudPetShop::Instance->GetIndexPetByShop();
  const design::PetRow& row = Design()._FileVellora_Pets._SheetPets[pet];
  ASSERT_EQ(row.skill_1, PetSkill::Coins);
  const float bonus = Design()._FileVellora_Pets._SheetCoin_Booster[row.skill_1_lvl].value;
  ExpectSeen({FormatText("{0}", bonus)});
  for (const PetInterface* card : HudPetShop::Instance->Owner().GetAllInChildren<PetInterface>()) {
    // Cards that are not active may show another pet, so they are passed over. The bar is filled
    // in tenths of the level: level 3 gives 0.3.
    if (card->IsActive())
      EXPECT_FLOAT_EQ(card->Owner().At("skillLevel").Require<ui::Image>().Fill(), row.skill_1_lvl / 10.0f);
  }

  const double before = Save().currentCoin;
  MainCharacter::_this->AddCoin(false);
  // A coin is worth 1 plus the bonus on the card, so a bonus of 0.5 pays 1.5.
  EXPECT_FLOAT_EQ(Save().currentCoin - before, 1 + bonus);
}

TEST_F(BoostsTest, FiveBoostsCostFourAndAShortPurseBuysNone) {
  Launch();
  const int price = Design()._FileVellora_Shop._SheetSingle_Use[5].coin_price;
  const int held = Save()._numHeadStart;
  Tap({"@zezezasTab", "@boostTitle", "@nextPage"});
  // Of two cards' buttons a tap takes the later one, so the chest has to go.
  HudCharacterShop::Instance->Owner().At("chestCard").SetActive(false);
  Hammer("@buyOne");
  Hammer("@yes");
  Tap({"@buyFive"});
  ExpectSeen({"Are you sure you want to buy 5 Head Start?"});
  Tap({"@yes"});
  // One boost at the full price and five for the price of four make 5 prices for 6 boosts. The
  // column is named coin_price, but the sum is taken in stars.
  ExpectSpent(0, 5 * price);
  ExpectSeen({fmt::format("YOU HAVE: {}", held + 6)});

  // One star below the price of five. Neither the stock nor the stars may change, so there is no
  // partial purchase.
  Save()._star = 4 * price - 1;
  Tap({"@buyFive", "@yes"});
  EXPECT_EQ(Save()._numHeadStart, held + 6);
  EXPECT_EQ(Save()._star, 4 * price - 1);

  HudCharacterShop::Instance->Owner().At("headStartCard").Require<SingleUseInterface>()._type = {};
  Tap({"@buyOne"});
  EXPECT_TRUE(HudController::Instance->_canTouchShop) << "a life stone opens no dialog";
}

TEST_F(BoostsTest, UpgradesAreBoughtLevelByLevelAndSurviveARestart) {
  Launch();
  Tap({"@upgradeTab", "@level2"});
  EXPECT_FALSE(player->Sees("@dialog")) << "only the next level is for sale";

  double total = 0;
  // Row n holds the price of going from level n - 1 to n, so the loop starts at 1 and makes nine
  // purchases.
  for (int level = 1; level < 10; ++level) {
    total += Design()._FileVellora_Shop._SheetStar_Magnet[level].coin_price;
    Tap({"UPGRADE"});
    Hammer("@yes");
  }
  ExpectSpent(total, 0);
  player->Quit();
  // The first game is closed and destroyed before the second process starts, so that one can learn
  // of the upgrades just from what was saved.
  player.reset();
  EXPECT_EQ(PlayInAnotherProcess("boot\n wait 8\n key Escape\n wait 8\n tap @upgradeTab\n until \"Complete\" 3"), 0);
}

TEST_F(BoostsTest, AnUpgradeNeedsItsWholePrice) {
  Launch();
  const int price = Design()._FileVellora_Shop._SheetStar_Magnet[1].coin_price;
  // A reference, so the checks below see the level as it is after each purchase; it relies on the
  // list keeping its elements in place.
  const int& level = Save()._listPowerUp.at(static_cast<int>(save::PowerUp::enumPowerUp::Star_Magnet))._level;
  Save().currentCoin = price - 1;
  Tap({"@upgradeTab", "UPGRADE", "@yes"});
  EXPECT_EQ(level, 0);
  ++Save().currentCoin;
  Tap({"UPGRADE", "@yes"});
  EXPECT_EQ(level, 1);
  EXPECT_EQ(Save().currentCoin, 0);
}

TEST_F(PetsTest, ABoughtPetKeepsUpWithTheRunner) {
  Launch();
  Tap({"@zezezasTab", "@felixTitle", "@buyPet", "@yes", "@runTab"});
  player->WaitUntilVisible("Select Boosts", 3);
  player->Wait(1);
  Tap({"@run"});
  const Object& runner = MainCharacter::_this->Owner();
  const Vec3 start = runner.Position();
  Play("autopilot 6");
  const Ref<PetModel> pet = MainCharacter::_this->_birdModel->_bird;
  ASSERT_TRUE(pet && pet->IsActive());
  // Shows that the runner really moved. If it stood still, a pet that never follows would pass the
  // distance check below too.
  EXPECT_GT(glm::distance(runner.Position(), start), 10) << player->State();
  EXPECT_LT(glm::distance(runner.Position(), pet->Owner().Position()), 3);
}

}  // namespace
}  // namespace vellora
