// What the design and the save say about one character, as the shops put it together.
#pragma once

#include <string>

#include "game/foundation/save/collection_records.h"
#include "game/shops/common/shop_actions.h"

namespace vellora {

class CharacterFacts {
 public:
  explicit CharacterFacts(int character) : _character(character) {}

  save::CharacterShop& Record() const;
  const std::string& Name() const;
  const std::string& Description() const;
  bool IsOwned() const { return Record().IsOwned(); }
  // Some characters stay a secret until they are won.
  bool IsListed() const;

  bool OwnsSkin(int skin) const;
  // In stars; the base skin comes with the character.
  int SkinPrice(int skin) const;

  int ShardsHeld() const { return Record().currentShard; }
  int ShardsNeeded() const;
  int ShardsMissing() const { return std::max(ShardsNeeded() - ShardsHeld(), 0); }
  // The share of the needed shards that is held, or would be with `more`.
  float ShardProgress(int more = 0) const;
  shop::Currency ShardCurrency() const;
  double PriceOfShards(int count) const;

 private:
  int _character;
};

}  // namespace vellora
