/*
 * Reads what a marker offers: its item, picked by one of four words, its radius and its id.
 */
#include "game/run/pickups/item_config.h"

#include "engine/core/binder.h"

namespace vellora {

void ItemConfig::Bind(Binder& bind) {
  bind.Choice("item", _typeItem, {{"star", _Star_}, {"magnet", _CoinMagnet}, {"chest", _Chest}, {"shard", _Shard}});
  bind.Field("radius", _radius);
  bind.Field("id", _ID);
}

}  // namespace vellora
