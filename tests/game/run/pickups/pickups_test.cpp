/*
 * Checks that what lies on the road is credited exactly once, whatever happens between the touch
 * and the credit. A star or a magnet-drawn coin flies for a moment before it counts, and the tests
 * disturb that flight with a second touch, a pause, a vanishing tile or a rebuild. Others cover
 * when the trophy manager grants a chest, how coin effects are limited and how shards are shared
 * out. Managers and the save are reached through global instances, so each test opens its own road
 * first and sets the fields its rule depends on.
 */
#include <set>

#include "../road/road_test.h"
#include "engine/core/markup.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "game/foundation/design/game_design.h"
#include "game/run/pickups/coin_eating_effect_manager.h"
#include "game/run/pickups/coin_hit_character.h"
#include "game/run/pickups/coin_obstacle.h"
#include "game/run/pickups/coin_pool.h"
#include "game/run/pickups/effect_coin_add.h"
#include "game/run/pickups/shard_manager.h"
#include "game/run/pickups/trophy.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora::test {
namespace {

using Rarity = ShardManager::Rarity;

class Pickups : public RoadTest {
 protected:
  static constexpr int kTile = 99;

  static TrophyManager& Manager() { return *TrophyManager::_this; }
  static CoinPool& Coins() { return *CoinPool::_this; }
  // Placed 30 units up, where the runner cannot touch it. Whatever is credited therefore comes
  // from the test's own calls.
  static CoinObstacle& Coin(bool golden = false) { return Coins().SpawnCoin({0, 30, 0}, 1, nullptr, kTile, golden); }

  // Out of the runner's reach. Null when the manager declines.
  static Ref<Trophy> Offer(TypeItem kind) {
    ItemDetail item{._inRoad = "Somewhere", ._typeItem = kind};
    // A granted trophy is the last in the list, so back() is read only after AddTrophy has agreed.
    return Manager().AddTrophy(item, {0, 30, 0}, kTile) ? Manager().ListTrophy.back() : nullptr;
  }

  void OpenInRun() {
    Open(kLow);
    StartRun();
    // With a full percentage no offered star is turned down by chance.
    Manager()._percentStar = 100;
  }
};

TEST_F(Pickups, AStarIsCreditedOnceEvenWhenItsTileGoesAndWaitsOutAPause) {
  OpenInRun();
  const Ref<Trophy> star = Offer(TypeItem::_Star_);
  star->OnTakeTrophy();
  star->OnTakeTrophy();
  // Removes the tile while the star is still flying. The flight has to go on, or the star would be
  // lost without credit.
  Manager().Destroy(kTile);

  Time::SetScale(0);
  player->Wait(5);
  EXPECT_GT(star->Owner().LocalScale().x, 0.9f);
  EXPECT_EQ(Runner()._startCollect, 0);
  Time::SetScale(1);
  player->Wait(0.5);
  EXPECT_EQ(Runner()._startCollect, 1);

  // After its credit the star may go. Clearing the next tile removes it, and the Ref turns empty.
  Manager().Destroy(kTile + 1);
  player->Frame();
  EXPECT_FALSE(star);
}

// Long enough for a speed that grows by the frame to overflow.
TEST_F(Pickups, AMagnetDrawnCoinWaitsOutALongPause) {
  OpenInRun();
  Runner()._isUseCoinMagnet = true;
  CoinObstacle& coin = Coin();
  coin.OnCoinMagnus();
  Time::SetScale(0);
  player->Wait(20);
  // A speed that overflowed to infinity would soon give a position that is not a number.
  EXPECT_FALSE(glm::any(glm::isnan(coin.Owner().Position())));
  EXPECT_EQ(Runner()._currentCoin, 0);
  Time::SetScale(1);
  player->Wait(3);
  EXPECT_EQ(Runner()._currentCoin, 1);
}

TEST_F(Pickups, ARebuildCancelsEveryFlight) {
  OpenInRun();
  Offer(TypeItem::_Star_)->OnTakeTrophy();
  Coin().OnCoinMagnus();
  Spawner().Respawn();
  // Longer than the half second in which a star lands in the pause test, so a flight that survived
  // the rebuild would show up in the counts.
  player->Wait(0.6);
  EXPECT_EQ(Runner()._startCollect, 0);
  EXPECT_EQ(Runner()._currentCoin, 0);
}

TEST_F(Pickups, TheChestTimerArmsOneChestAtATimeUpToTheDailyCap) {
  OpenInRun();
  Manager().UpdateChestTimer(0);
  ASSERT_TRUE(Offer(TypeItem::_Chest));
  EXPECT_TRUE(Manager().HasChestRoadDie("Somewhere"));

  // 20 s until the timer restarts, and 30 s more.
  for (const float seconds : {20, 29}) Manager().UpdateChestTimer(seconds);
  EXPECT_FALSE(Offer(TypeItem::_Chest));
  Manager().UpdateChestTimer(1);
  const Ref<Trophy> chest = Offer(TypeItem::_Chest);
  ASSERT_TRUE(chest);

  chest->OnTakeTrophy();
  player->Wait(0.3);
  EXPECT_TRUE(Runner()._isChestReward);
  EXPECT_FALSE(Manager().HasChestRoadDie("Somewhere"));
  EXPECT_EQ(SaveGame::Data().currentRoadChestCollected, 1);

  // Clears the chest in hand and starts a new run's values, so that only the daily cap can stop
  // the next chest. One is already collected and the cap is 1, so even 100 seconds arm nothing.
  Runner()._isChestReward = false;
  Manager().SetValueRun();
  SaveGame::Data().maxRoadChestPerDay = 1;
  Manager().UpdateChestTimer(100);
  EXPECT_FALSE(Offer(TypeItem::_Chest));
}

TEST_F(Pickups, TheChanceRuleNeedsAnArmedRunOrTheTileOfTheLastFall) {
  OpenInRun();
  Manager().showChestType = TrophyManager::ShowChestLogic::LOGIC_OLD;
  // Takes chance out of the rule, so only the arming or the tile decides.
  Manager()._percentChest = 100;
  EXPECT_FALSE(Offer(TypeItem::_Chest));
  // Arms the run for one chest. The second offer is refused, until the tile's name matches the
  // place of the last fall, which grants a chest without arming.
  HudController::Instance->_isActiveChest = 1;
  EXPECT_TRUE(Offer(TypeItem::_Chest));
  EXPECT_FALSE(Offer(TypeItem::_Chest));
  Runner()._roadChestDie = "Somewhere";
  EXPECT_TRUE(Offer(TypeItem::_Chest));
}

TEST_F(Pickups, AnArmedRunTurnsAStarsPlaceIntoAChestOrElseKeepsTheStar) {
  OpenInRun();
  for (const bool chestIsDue : {false, true}) {
    // Set in each round, since a granted chest uses up the arming. The round without a chest comes
    // first, so no chest is on record when it checks for none.
    HudController::Instance->_isActiveChest = 1;
    Manager().shouldSpawnChest = chestIsDue;
    RoadModel::Spawn(*RoadTemplate::Find("Promenade_20")).Init(false, 0, kTile, kTile, 0, Vec3(0));
    EXPECT_EQ(Manager().ListTrophy.back()->_items._typeItem, chestIsDue ? TypeItem::_Chest : TypeItem::_Star_);
    EXPECT_EQ(Manager().HasChestRoadDie("Promenade_20"), chestIsDue);
  }
}

TEST_F(Pickups, ACoinRecycledInFlightIsCreditedAndPooledOnce) {
  OpenInRun();
  CoinObstacle& coin = Coin();
  coin.OnCoinMagnus();
  coin.OnCoinMagnus();
  Coins().DespawnByIndex(kTile);
  player->Wait(0.3);
  // Returns a coin that the pool already took back. Listed twice, the same coin could later be
  // handed out for two places at once.
  Coins().DespwawnCoin(&coin);
  EXPECT_EQ(Runner()._currentCoin, 1);
  EXPECT_EQ(std::ranges::count(Coins().CoinListInActive(), &coin, &Ref<CoinObstacle>::Get), 1);
}

TEST_F(Pickups, GoldenCoinsEarnTheTrickWithTheLastOfATileOrByTheMagnetsClock) {
  OpenInRun();
  const auto tricks = [] { return Runner()._varQuestCheck._varQuestPerfectGrinds.totalInOneRun; };
  // Both coins have to lie on the tile before the first is eaten, or the first would already be
  // the last one.
  CoinObstacle &first = Coin(true), &last = Coin(true);
  Coins().OnEatCoin(first);
  EXPECT_EQ(tricks(), 0);
  Coins().OnEatCoin(last);
  EXPECT_EQ(tricks(), 1);

  Runner()._isUseCoinMagnet = true;
  for (int second = 0; second < 5; ++second) {
    Coin(true).OnCoinMagnus();
    player->Wait(1);
    // Under the magnet each coin is alone on its tile, yet earns nothing by that. The total stays
    // at 1 for seconds 0 to 2 and rises once, to 2, at second 3.
    EXPECT_EQ(tricks(), second < 3 ? 1 : 2) << second;
  }
}

TEST_F(Pickups, CoinEffectsAreRationed) {
  Open(kLow);
  CoinHitCharacter& hits = *CoinHitCharacter::Instace;
  for (int i = 0; i < 3; ++i) hits.AddHitCoin();
  EXPECT_EQ(hits._listEffect.size(), 2);

  Object& counter = Templates::Spawn(Markup::Parse(
      R"(<Object component="EffectCoinAdd CoinEatingEffectManager" burst="pickups/coin_hit" cached="2"/>)",
      "test.xml"));
  // Gives the new components a frame to start before they are asked for bursts.
  player->Frame();
  for (int i = 0; i < 3; ++i) CoinEatingEffectManager::_this->AddPartical();
  const auto bursts = [&] { return std::ranges::count_if(counter.Children(), &Object::IsActive); };
  player->Wait(0.05);
  // Three were asked for, but the counter keeps two cached. It also swells for a moment and has to
  // return to exactly its old size.
  EXPECT_EQ(bursts(), 2);
  EXPECT_GT(counter.LocalScale().x, 1);

  player->Wait(3);
  EXPECT_EQ(bursts(), 0);
  EXPECT_EQ(counter.LocalScale().x, 1);
  EXPECT_TRUE(hits._listEffect.empty());
}

TEST_F(Pickups, TheShardListHoldsOneNeedyCharacterOfEachRarity) {
  Open(kLow, R"("_listShardSpawn": null, "_listShardChest": null)");
  auto& list = SaveGame::Data()._listShardSpawn;
  ASSERT_FALSE(list.empty());
  const int completed = list.front()._charIndex;
  // Far more shards than a character needs, so this one no longer qualifies and has to be
  // replaced.
  SaveGame::Data().listCharacterShop.at(completed).currentShard = 100000;
  list.push_back({500, 20, Rarity::none});  // from a longer list of characters
  // Refreshing repeatedly must neither let the list grow nor bring the finished character back.
  for (int i = 0; i < 10; ++i) ShardManager::instance->RefreshShardSpawnData();

  std::set<Rarity> rarities;
  for (const auto& entry : list) {
    EXPECT_NE(entry._charIndex, completed);
    EXPECT_TRUE(ShardManager::IsValidRoadChar(entry._charIndex));
    rarities.insert(entry._rarity);
  }
  // A set drops duplicates, so equal sizes mean that no rarity occurs twice.
  EXPECT_EQ(rarities.size(), list.size());
  EXPECT_THAT(rarities, ::testing::IsSubsetOf({Rarity::common, Rarity::rare, Rarity::legendary}));
  // The capital letter makes it an unknown name.
  EXPECT_EQ(ShardManager::toRarity("Legendary"), Rarity::none);

  list.clear();
  ShardManager::instance->RefreshShardChestData();
  ASSERT_EQ(SaveGame::Data()._listShardChest.size(), 1);
  EXPECT_EQ(SaveGame::Data()._listShardChest[0]._rarity, Rarity::legendary);
}

TEST_F(Pickups, TheFirstShardOfACharacterIsWorthSeveral) {
  Open(kLow);
  ShardManager& shards = *ShardManager::instance;
  // Asking for no shards gives no result at all, unlike the last check, where a result exists but
  // holds no entry.
  EXPECT_FALSE(shards.randomShardLoot(0));

  // The second number is the chance: character 7 can never be drawn and 8 always is.
  SaveGame::Data()._listShardSpawn = {{7, 0, Rarity::epic}, {8, 100, Rarity::common}};
  const auto loot = *shards.randomShardLoot(30);
  ASSERT_EQ(loot.size(), 1);
  EXPECT_EQ(loot[0].charIndex, 8);
  // Of 30 shards the first is worth about 10 and the other 29 one each, so 34 to 44 are accepted.
  // A chest adds nothing: 3 stay 3.
  EXPECT_NEAR(loot[0].num, 29 + 10, 5);
  EXPECT_EQ(shards.randomShardChest(3)->at(0).num, 3);

  SaveGame::Data()._listShardSpawn.pop_back();
  EXPECT_TRUE(shards.randomShardLoot(30)->empty());
}

// Three folders hold an avatar of each name; shards show the one cut to a shard's outline.
TEST_F(Pickups, AShardShowsTheShardAvatar) {
  Open(kLow);
  const Sprite* avatar = ShardManager::instance->SetSpriteAvatar(13, 0);
  ASSERT_TRUE(avatar);
  // Indexes start at 0 and file names at 1, so character 13 with skin 0 is M14_S1. A skin without
  // a picture gives null.
  EXPECT_TRUE(avatar->Name().ends_with("avatars/shard/M14_S1")) << avatar->Name();
  EXPECT_FALSE(ShardManager::instance->SetSpriteAvatar(13, 2));
}

}  // namespace
}  // namespace vellora::test
