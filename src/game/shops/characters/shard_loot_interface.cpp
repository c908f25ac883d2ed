/*
 * Shows one character's shards as a picture and a number: the avatar of skin 0 comes from the
 * shard manager, and a count of 5 reads "x5".
 */
#include "game/shops/characters/shard_loot_interface.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"
#include "game/run/pickups/shard_manager.h"

namespace vellora {

void ShardLootInterface::Bind(Binder& bind) {
  bind.Child("avatar", _avt);
  bind.Child("count", _num);
}

void ShardLootInterface::LoadShard(int character, int count) {
  _avt->SetSprite(ShardManager::instance->SetSpriteAvatar(character, 0));
  _num->SetText(fmt::format("x{}", count));
}

}  // namespace vellora
