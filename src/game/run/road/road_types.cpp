/*
 * Registers road and pickup components with ComponentTypes, each under a name. Ordinary classes
 * are added one by one with the name spelled out, so renaming a class leaves its registered name
 * alone. The tile kinds share the class Tile::TileKind and differ in the index given to its
 * constructor, so their entries are generated from Tile::kKindNames.
 */
#include <utility>

#include "engine/core/component_types.h"
#include "game/component_lists.h"
#include "game/run/pickups/coin_eating_effect_manager.h"
#include "game/run/pickups/coin_hit_character.h"
#include "game/run/pickups/coin_obstacle.h"
#include "game/run/pickups/coin_pool.h"
#include "game/run/pickups/effect_coin_add.h"
#include "game/run/pickups/magnets.h"
#include "game/run/pickups/shard_manager.h"
#include "game/run/pickups/spinner.h"
#include "game/run/pickups/trophy.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/run/road/diff_seg_manager.h"
#include "game/run/road/group_coin_obstacle.h"
#include "game/run/road/high_jump_hint_pool.h"
#include "game/run/road/obstacle_gen_model.h"
#include "game/run/road/obstacle_gen_model_partical_system.h"
#include "game/run/road/path_model_curve.h"
#include "game/run/road/return_to_pool.h"
#include "game/run/road/road_markers.h"
#include "game/run/road/road_model.h"
#include "game/run/road/road_pool_manager.h"
#include "game/run/road/segment_manager.h"
#include "game/run/road/texture_manager.h"
#include "game/run/road/tile_interface.h"

namespace vellora {
namespace {

// The fold expands to one Add for each index, in ascending order. Kinds is a compile-time constant
// in each expansion, so the factory needs no capture and still builds its own kind: the one
// registered under kKindNames[0] makes TileKind(0).
template <std::size_t... Kinds>
void RegisterTileKinds(std::index_sequence<Kinds...>) {
  (ComponentTypes::Add(std::string(Tile::kKindNames[Kinds]),
                       []() -> std::unique_ptr<Component> { return std::make_unique<Tile::TileKind>(Kinds); }),
   ...);
}

}  // namespace

void RegisterRoadTypes() {
  using ComponentTypes::Add;
  Add<CoinEatingEffectManager>("CoinEatingEffectManager");
  Add<CoinHitCharacter>("CoinHitCharacter");
  Add<CoinMagnet>("CoinMagnet");
  Add<CoinObstacle>("CoinObstacle");
  Add<CoinPool>("CoinPool");
  Add<DiffSegManager>("DiffSegManager");
  Add<EffectCoinAdd>("EffectCoinAdd");
  Add<GroupCoinObstacle>("GroupCoinObstacle");
  Add<HighJumpHint>("HighJumpHint");
  Add<HighJumpHintModel>("HighJumpHintModel");
  Add<HighJumpHintPool>("HighJumpHintPool");
  Add<ItemConfig>("ItemConfig");
  Add<JumpObstacle>("JumpObstacle");
  Add<Obstacle>("Obstacle");
  Add<ObstacleGenModel>("ObstacleGenModel");
  Add<ObstacleGenModelParticalSystem>("ObstacleGenModelParticalSystem");
  Add<PathModel>("PathModel");
  Add<PathModelCurve>("PathModelCurve");
  Add<PooledObject>("PooledObject");
  Add<ReturnToPool>("ReturnToPool");
  Add<RoadModel>("RoadModel");
  Add<RoadModelConvert>("RoadModelConvert");
  Add<RoadPoolManager>("RoadPoolManager");
  Add<SegmentConfig>("SegmentConfig");
  Add<SegmentManager>("SegmentManager");
  Add<ShardManager>("ShardManager");
  Add<Spinner>("Spinner");
  Add<TextureController>("TextureController");
  Add<TextureManager>("TextureManager");
  Add<Trophy>("Trophy");
  Add<TrophyMagnet>("TrophyMagnet");
  Add<TrophyManager>("TrophyManager");
  // The string is the whole registered name; the namespace Tile is not part of it.
  Add<Tile::TileInterface>("TileInterface");
  // The sequence takes its length from kKindNames, so a name added there is registered with no
  // change here. Reordering the names changes the index that a kind is built with.
  RegisterTileKinds(std::make_index_sequence<Tile::kKindNames.size()>());
}

}  // namespace vellora
