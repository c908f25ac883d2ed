/*
 * Lays out a road tile and clears it again. FirstInit records the authored scale; each Init then
 * hands back the old models, turns and mirrors the tile, places coins, pickups and hints, and
 * leaves surfaces, obstacles and decor to DressNow a frame later. The tile must be in position
 * before Init, because what it places takes world positions. Those things also carry the tile's
 * spawn index.
 */
#include "game/run/road/road_model.h"

#include <cmath>
#include <iterator>

#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/run/road/group_coin_obstacle.h"
#include "game/run/road/high_jump_hint_pool.h"
#include "game/run/road/obstacle_gen_model.h"
#include "game/run/road/obstacle_gen_model_partical_system.h"
#include "game/run/road/path_model_curve.h"
#include "game/run/road/road_markers.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {
namespace {

constexpr int kChestArmed = 1;

template <class T>
std::vector<Ref<T>> AllBelow(const Object& root) {
  const std::vector<T*> found = root.GetAllInChildren<T>();
  return {found.begin(), found.end()};
}

// Calls `use` with one position of the list, drawn at random, or with each.
void ForOneOrAll(const auto& list, bool onlyOne, const auto& use) {
  const int count = std::ssize(list);
  // An empty list falls through to the loop, which then does nothing.
  if (onlyOne && count > 0) return use(Random::Range(0, count));
  for (int i = 0; i < count; ++i) use(i);
}

}  // namespace

RoadModel& RoadModel::Spawn(const RoadTemplate& road, Object* parent) {
  auto& tile = Templates::Spawn<RoadModel>(road.Path(), parent);
  tile._indexInSegment = road._indexInSegment;
  tile._indexArea = road._indexArea;
  return tile;
}

void RoadModel::Bind(Binder& bind) {
  bind.Field("hintSlowMo", _hintSlowMo);
  bind.Field("bend", _isBend);
  ReadWidth(bind, "head", _roadWidthHead);
  ReadWidth(bind, "tail", _roadWidthTail);
  bind.Field("randomCoin", _randomCoin);
  bind.Field("randomStar", _randomStar);
  bind.Field("randomCoinMagnet", _randomCoinMagnet);

  bind.Child("end", _endMarkerDesignTF);
  bind.Children("pickups", ListTrophyPosition);
  bind.Children("magnets", _listCoinMagnet);
  _listHighJumpHint = AllBelow<HighJumpHint>(Owner());
  _listGroupCoinObstacle = AllBelow<GroupCoinObstacle>(Owner());
  listCurvePath = AllBelow<PathModelCurve>(Owner());
  listPathModels = AllBelow<PathModel>(Owner());
  listGenModel = AllBelow<ObstacleGenModel>(Owner());
  listGenDecord = AllBelow<ObstacleGenModelParticalSystem>(Owner());
}

void RoadModel::FirstInit(bool isCheckCollider) {
  // Has to be read before the first Init, which overwrites the scale; afterwards a mirrored -1
  // could pass for the authored value.
  _baseLocalScale = Owner().LocalScale();
  _isCheckCollider = isCheckCollider;
}

void RoadModel::Init(bool isRandomScaleX, int levelSegment, int indexSpawn_1, int indexSpawn_Head,
                     int currentIndexRoadTake, Vec3 eul) {
  // Comes first because a place that still holds a model would keep it instead of borrowing a new
  // one.
  ResetToDefault();
  _levelSegment = levelSegment;
  _indexSpawn_1 = indexSpawn_1;
  _indexSpawn_Head = indexSpawn_Head;
  _currentIndexRoadTake = currentIndexRoadTake;

  // Where mirroring is allowed, a bend is mirrored every time and other tiles about half the time.
  const bool mirrored = isRandomScaleX && (_isBend || Random::Value() < 0.5f);
  _scaleX = mirrored ? -1 : 1;
  Owner().SetEuler(eul);
  Owner().SetLocalScale({mirrored ? -1 : _baseLocalScale.x, _baseLocalScale.y, _baseLocalScale.z});
  // The curves read the tile's scale and world axes, so both have to be final by now.
  for (const auto& curve : listCurvePath) curve->InitValue();

  // The event road gets no coins or pickups from here, but still its hints and models.
  if (!SegmentManager::_this->_isSpecialEvent) {
    PlaceCoins();
    PlacePickups();
  }
  for (const auto& marker : _listHighJumpHint) {
    HighJumpHintPool::_this->Spawn(marker->Owner().Position(), Owner().Rotation(), _indexSpawn_1);
  }
  _dressing = Start(DressNextFrame());
}

void RoadModel::PlaceCoins() {
  // All go off first, so that groups not drawn stay off.
  for (const auto& group : _listGroupCoinObstacle) group->SetActive(false);
  ForOneOrAll(_listGroupCoinObstacle, _randomCoin, [this](int i) {
    _listGroupCoinObstacle[i]->SetActive(true);
    _listGroupCoinObstacle[i]->Init(_indexSpawn_1, _levelSegment);
  });
}

void RoadModel::PlacePickups() {
  ForOneOrAll(ListTrophyPosition, _randomStar,
              [this](int i) { AddStar_Chest(ListTrophyPosition[i]->Get<ItemConfig>(), i, Owner().Name()); });

  ForOneOrAll(_listCoinMagnet, _randomCoinMagnet, [this](int i) {
    ItemConfig* item = _listCoinMagnet[i]->Get<ItemConfig>();
    // Unlike a star's place, one without an item, or with another kind of item, stays empty.
    if (item && item->_typeItem == TypeItem::_CoinMagnet) {
      TrophyManager::_this->AddTrophy(*item, _listCoinMagnet[i]->Position(), _indexSpawn_1);
    }
  });
}

void RoadModel::AddStar_Chest(const ItemConfig* marker, int index, const std::string& name) {
  // Works on a copy, so that turning a star into a chest leaves the authored marker unchanged for
  // the next time the tile is used.
  ItemDetail item = marker ? static_cast<const ItemDetail&>(*marker) : ItemDetail{};
  // Magnets are placed from their own list.
  if (item._typeItem == TypeItem::_CoinMagnet) return;
  item._inRoad = name;

  // The second case goes by name, so it holds on every tile that bears the name the runner has
  // stored.
  const bool chestIsDue =
      HudController::Instance->_isActiveChest == kChestArmed || name == MainCharacter::_this->_roadChestDie;
  if (item._typeItem == TypeItem::_Star_ && chestIsDue) item._typeItem = TypeItem::_Chest;

  const Vec3 position = ListTrophyPosition.at(index)->Position();
  const bool placed = TrophyManager::_this->AddTrophy(item, position, _indexSpawn_1);
  // If the chest is not placed, the same spot tries a star instead. This applies to a marker
  // authored as a chest too.
  if (!placed && item._typeItem == TypeItem::_Chest) {
    item._typeItem = TypeItem::_Star_;
    TrophyManager::_this->AddTrophy(item, position, _indexSpawn_1);
  }
}

// The frame of the landing that asked for this tile is busy enough.
Routine RoadModel::DressNextFrame() {
  co_await NextFrame();
  DressNow();
}

void RoadModel::DressNow() {
  // When called ahead of time, this drops the dressing still waiting for the next frame.
  _dressing.Stop();
  for (const auto& path : listPathModels) path->InitTileInterface();
  for (const auto& obstacle : listGenModel) obstacle->InitPrefab(_isCheckCollider);
  for (const auto& decor : listGenDecord) decor->InitPrefab();
}

void RoadModel::ResetToDefault() {
  // Otherwise a tile cleared within a frame of its Init would borrow its models again after
  // handing them back.
  _dressing.Stop();
  for (const auto& path : listPathModels) path->ReturnSurface();
  for (const auto& obstacle : listGenModel) obstacle->ReturnModel();
  for (const auto& decor : listGenDecord) decor->ReturnModel();
}

Vec3 RoadModel::GetEndPosition() const { return _endMarkerDesignTF->Position(); }

// In whole degrees, so that rounding does not build up over a long road.
Vec3 RoadModel::GetEndEuler() const { return glm::round(_endMarkerDesignTF->Euler()); }

void RoadModel::SetObstacleCheckCollier(bool isCheck) {
  // Remembered as well as applied, since obstacles that have yet to borrow their model get the
  // value through DressNow.
  _isCheckCollider = isCheck;
  for (const auto& obstacle : listGenModel) obstacle->SetCheckCollier(isCheck);
}

void RoadModel::ConfigSoundForDecord() {
  // Reaches decor already on show; the rest reads the sound setting when it borrows its model.
  for (const auto& decor : listGenDecord) decor->ConfigSoundDecord();
}

}  // namespace vellora
