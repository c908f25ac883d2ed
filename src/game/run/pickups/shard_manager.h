// Chooses the characters whose shards drop, and turns the shards of a run into theirs.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/save/collection_records.h"

namespace vellora {

class Sprite;

class ShardManager : public Component {
 public:
  using Rarity = save::ShardSpawn::enumRarity;

  struct ShardLoot {
    int charIndex = 0;
    int num = 0;
  };

  static constexpr int MAX_SHARD_COUNT = 3;
  static constexpr int MAX_SHARD_CHEST = 1;

  static inline Ref<ShardManager> instance;

  static bool IsFullShard(int id);
  static bool IsOwnedChar(int id);
  static bool IsValidRoadChar(int id);
  static bool IsValidChestShard(int id);
  static Rarity toRarity(std::string_view text);
  static float getPercent(Rarity rarity);
  static bool IsHaveThisRarity(Rarity rarity);

  void OnCreated() override;

  // Drops the characters that need no more shards, tops the list up and stores the save.
  void RefreshShardSpawnData();
  void SpawnNewRoadInGameShard();
  // Nothing for no shards; otherwise a list, which may be empty.
  std::optional<std::vector<ShardLoot>> randomShardLoot(double numShard);

  void RefreshShardChestData();
  void RandShardChest();
  std::optional<std::vector<ShardLoot>> randomShardChest(double numShard);

  // The avatar cut to a shard's outline; null when there is none, as for the later skins.
  const Sprite* SetSpriteAvatar(int character, int skin) const;
};

}  // namespace vellora
