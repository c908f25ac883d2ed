/*
 * Keeps saved lists of characters that still lack shards and draws from them to reward a run. The
 * refresh methods first drop spawn entries whose character is owned or full, then add fresh
 * candidates from the design sheet, then store the save. Candidates filters the sheet and attaches
 * a weight, and TopUp picks at random among the results while keeping rarities distinct. The
 * random methods only read the spawn list and return what was won, so adding it to the characters
 * is left to the caller.
 */
#include "game/run/pickups/shard_manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"

namespace vellora {
namespace {

using save::ShardSpawn;
using Rarity = ShardManager::Rarity;
using Loot = std::vector<ShardManager::ShardLoot>;

constexpr int kRoadShardType = 5;
constexpr int kChestShardType = 6;
constexpr int kFirstHitMin = 5;
constexpr int kFirstHitMax = 15;
// The avatars cut to a shard's outline; every avatar folder holds a picture of the same name.
constexpr std::string_view kShardAvatars = "avatars/shard";

struct RarityRow {
  Rarity rarity;
  std::string_view word;
  float weight;
};
// In the order of testing; the empty word is in every text.
constexpr RarityRow kRarities[] = {{Rarity::common, "common", 50},
                                   {Rarity::rare, "rare", 30},
                                   {Rarity::legendary, "legendary", 20},
                                   {Rarity::epic, "epic", 0},
                                   {Rarity::none, "", 20}};

// Null when the sheet has no such id. The pointer leads into the sheet itself, so the caller does
// not own it.
const design::ShardRow* ShardRowOf(int id) {
  const auto& sheet = Design()._FileVellora_Character._SheetCharacter_shard;
  const auto found = std::ranges::find(sheet, id, &design::ShardRow::id);
  return found == sheet.end() ? nullptr : found;
}

// Uses the id as a row position, where ShardRowOf searches by id, so the id must lie within the
// sheet.
int TypeOf(int id) { return Design()._FileVellora_Character._SheetCharacter[id].type; }

// A save may name a character that the design no longer has.
bool NeedsShards(int id) {
  // This has to be settled before the two tests below: both reach into the save list with at(),
  // which throws for an id outside it.
  const bool isKnown = id >= 0 && id < std::ssize(SaveGame::Data().listCharacterShop) && ShardRowOf(id);
  return isKnown && !ShardManager::IsFullShard(id) && !ShardManager::IsOwnedChar(id);
}

void DropSatisfiedCharacters() {
  std::erase_if(SaveGame::Data()._listShardSpawn,
                [](const ShardSpawn& entry) { return !NeedsShards(entry._charIndex); });
}

std::vector<ShardSpawn> Candidates(const auto& qualifies) {
  std::vector<ShardSpawn> candidates;
  for (const auto& row : Design()._FileVellora_Character._SheetCharacter_shard) {
    const Rarity rarity = ShardManager::toRarity(row.rarity);
    if (NeedsShards(row.id) && qualifies(row.id, rarity)) {
      // The weight is copied into the entry, so a saved entry keeps the one it was added with.
      candidates.push_back({row.id, ShardManager::getPercent(rarity), rarity});
    }
  }
  return candidates;
}

// Adds candidates of rarities that the list lacks. The last candidate waits until it is the only one.
void TopUp(std::vector<ShardSpawn>& list, int capacity, const std::vector<ShardSpawn>& candidates) {
  // With no candidates there are no attempts, so the draw never indexes an empty list. The bound
  // also ends the loop when every candidate's rarity is already listed, and the list then stays
  // below its capacity.
  const int count = std::ssize(candidates);
  for (int attempt = 0; attempt < 2 * count && std::ssize(list) < capacity; ++attempt) {
    const ShardSpawn& drawn = candidates[Random::Range(0, count - 1)];
    if (std::ranges::count(list, drawn._rarity, &ShardSpawn::_rarity) == 0) list.push_back(drawn);
  }
}

// One more shard for the character, or `first()` of them when it has none yet.
void Credit(Loot& loot, int character, const auto& first) {
  // With a first draw of 7, three hits on one character come to 7 + 1 + 1 = 9. `first` is called
  // only for a character that is new to the loot.
  const auto entry = std::ranges::find(loot, character, &ShardManager::ShardLoot::charIndex);
  if (entry == loot.end()) {
    loot.push_back({character, first()});
  } else {
    ++entry->num;
  }
}

// Walks the list adding up weights until the sum passes the roll. With a rare (30) and then a
// common (50), rolls 0 to 29 give the rare, 30 to 79 the common, and 80 to 99 nothing, so a short
// list means more misses.
const ShardSpawn* DrawByWeight(const std::vector<ShardSpawn>& list) {
  const int roll = Random::Range(0, 100);
  float sum = 0;
  for (const ShardSpawn& entry : list) {
    sum += entry._percent;
    if (roll < sum) return &entry;
  }
  return nullptr;
}

}  // namespace

void ShardManager::OnCreated() { instance = this; }

bool ShardManager::IsFullShard(int id) {
  const design::ShardRow* row = ShardRowOf(id);
  return row && SaveGame::Data().listCharacterShop.at(id).currentShard >= row->shard;
}

bool ShardManager::IsOwnedChar(int id) { return SaveGame::Data().listCharacterShop.at(id).IsOwned(); }
bool ShardManager::IsValidRoadChar(int id) { return TypeOf(id) == kRoadShardType || IsValidChestShard(id); }
bool ShardManager::IsValidChestShard(int id) { return TypeOf(id) == kChestShardType; }

// Finds the word anywhere in the text and minds its case, so "Rare" gives none. The result is
// dereferenced unchecked, which holds only while the row with the empty word stays in the table,
// and it must stay last to leave the others a chance.
Rarity ShardManager::toRarity(std::string_view text) {
  return std::ranges::find_if(kRarities, [&](const RarityRow& row) { return text.find(row.word) != text.npos; })
      ->rarity;
}

float ShardManager::getPercent(Rarity rarity) {
  const auto row = std::ranges::find(kRarities, rarity, &RarityRow::rarity);
  return row == std::end(kRarities) ? 0 : row->weight;
}

bool ShardManager::IsHaveThisRarity(Rarity rarity) {
  return std::ranges::count(SaveGame::Data()._listShardSpawn, rarity, &ShardSpawn::_rarity) > 0;
}

void ShardManager::RefreshShardSpawnData() {
  DropSatisfiedCharacters();
  SpawnNewRoadInGameShard();
  SaveGame::_this->DataSave();
}

void ShardManager::SpawnNewRoadInGameShard() {
  // An epic weighs 0 and could never win a draw, yet it would take up one of the places.
  TopUp(SaveGame::Data()._listShardSpawn, MAX_SHARD_COUNT,
        Candidates([](int id, Rarity rarity) { return IsValidRoadChar(id) && rarity != Rarity::epic; }));
}

std::optional<Loot> ShardManager::randomShardLoot(double numShard) {
  if (numShard <= 0) return std::nullopt;
  Loot loot;
  // A fraction counts as a whole draw: 2.5 gives three. A miss adds nothing, so the loot can total
  // less than the number of draws.
  for (int i = 0; i < numShard; ++i) {
    if (const ShardSpawn* hit = DrawByWeight(SaveGame::Data()._listShardSpawn)) {
      Credit(loot, hit->_charIndex, [] { return Random::Range(kFirstHitMin, kFirstHitMax + 1); });
    }
  }
  return loot;
}

void ShardManager::RefreshShardChestData() {
  // Comes first because RandShardChest looks for a legendary in the spawn list, and one that is
  // already satisfied would hold back a new one.
  DropSatisfiedCharacters();
  RandShardChest();
  SaveGame::_this->DataSave();
}

void ShardManager::RandShardChest() {
  TopUp(SaveGame::Data()._listShardChest, MAX_SHARD_CHEST, Candidates([](int id, Rarity rarity) {
          return IsValidChestShard(id) && rarity == Rarity::legendary && !IsHaveThisRarity(rarity);
        }));
}

std::optional<Loot> ShardManager::randomShardChest(double numShard) {
  if (numShard <= 0) return std::nullopt;
  const auto& list = SaveGame::Data()._listShardSpawn;
  Loot loot;
  for (int i = 0; i < numShard && !list.empty(); ++i) Credit(loot, list.front()._charIndex, [] { return 1; });
  return loot;
}

const Sprite* ShardManager::SetSpriteAvatar(int character, int skin) const {
  // Pictures are numbered from 1, so character 0 with skin 0 is "avatars/shard/M1_S1".
  return ui::Image::FindSprite(fmt::format("{}/M{}_S{}", kShardAvatars, character + 1, skin + 1));
}

}  // namespace vellora
