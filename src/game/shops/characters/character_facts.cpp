/*
 * Answers the shops' questions about a character by joining its save record with its design rows.
 * An object holds only the index and looks everything up on each call, so it is cheap to make and
 * follows changes in the save.
 */
#include "game/shops/characters/character_facts.h"

#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"

namespace vellora {
namespace {

constexpr int kHiddenType = 4;

const design::FileVellora_Character& Sheets() { return Design()._FileVellora_Character; }

}  // namespace

// This is the live save record, so a write through it changes the save data.
save::CharacterShop& CharacterFacts::Record() const { return SaveGame::Data().listCharacterShop.at(_character); }

const std::string& CharacterFacts::Name() const { return Sheets()._SheetCharacter[_character].name; }

const std::string& CharacterFacts::Description() const { return Sheets()._SheetCharacter_Des[_character].description; }

bool CharacterFacts::IsListed() const { return IsOwned() || Sheets()._SheetCharacter[_character].type != kHiddenType; }

bool CharacterFacts::OwnsSkin(int skin) const {
  return Record().ListSkin.at(skin).state != save::SkinCharacter::enumSkinState::isLock;
}

int CharacterFacts::SkinPrice(int skin) const {
  const design::CharacterRow& row = Sheets()._SheetCharacter[_character];
  // Skin 0 costs 0; at() throws for a skin above 3.
  return std::array{0, row.skin_1, row.skin_2, row.skin_3}.at(skin);
}

int CharacterFacts::ShardsNeeded() const { return Sheets()._SheetCharacter_shard[_character].shard; }

float CharacterFacts::ShardProgress(int more) const {
  // Holding 20 of 50 with 5 more gives 0.5. The result can pass 1, and is 1 when no shards are
  // needed.
  return ShardsNeeded() > 0 ? static_cast<float>(ShardsHeld() + more) / ShardsNeeded() : 1;
}

shop::Currency CharacterFacts::ShardCurrency() const {
  return Sheets()._SheetCharacter_shard[_character].coin_per_shard > 0 ? shop::Currency::Coins : shop::Currency::Stars;
}

double CharacterFacts::PriceOfShards(int count) const {
  const design::ShardRow& row = Sheets()._SheetCharacter_shard[_character];
  return static_cast<double>(count) *
         (ShardCurrency() == shop::Currency::Coins ? row.coin_per_shard : row.star_per_shard);
}

}  // namespace vellora
