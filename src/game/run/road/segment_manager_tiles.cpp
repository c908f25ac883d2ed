// Single tiles: choosing the next, placing it, and recycling those behind the runner.
#include <algorithm>
#include <iterator>

#include "game/foundation/save/save_game.h"
#include "game/run/pickups/coin_pool.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/run/road/high_jump_hint_pool.h"
#include "game/run/road/road_model.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/tutorial/tutorial_control.h"

namespace vellora {
namespace {

// Spawn indexes 5, 7, 9 and so on are coin turns.
constexpr int kFirstCoinRoad = 5;  // and every second tile from there
constexpr int kHeadStartTiles = 3;
constexpr int kHeadStartSpawnsWithoutRecycling = 2;
const Vec3 kParkingPlace{0, 0, -1000};

}  // namespace

// Appends one tile and then recycles behind the runner, unless recycling is on hold. In the
// tutorial it does nothing.
void SegmentManager::SpawnNewRoad(int /*currentSegmentLevel*/) {
  if (TutorialControl::_this->IsTutorial) return;
  SpawnNextRoad(false);

  if (MainCharacter::_this->stateHeadStart == 1 && !IsHighQuality()) {
    // The hold is set before it is tested just below, so this call already uses one of the two.
    // The wider CachedRoadSpawn then lengthens the reach that RecycleTilesBehind measures with.
    countResetLimit = kHeadStartSpawnsWithoutRecycling;
    CachedRoadSpawn += oldCached + kHeadStartTiles;
  }
  if (countResetLimit > 0) {
    --countResetLimit;
  } else {
    RecycleTilesBehind();
  }
}

void SegmentManager::SpawnNextRoad(bool firstInit) {
  if (_hadSpawnEndSpecial) return;
  if (!firstInit && !CompleteLoadRoad) {
    // While a tile is loading the road has no new tail to build on, so the request is counted and
    // LoadAsyncRoad makes it good.
    ++_tilesOwed;
    return;
  }
  Append(ChooseNextRoad(), firstInit);
}

// Sources are tried in order: a coin road that fits the tail's width, the segment's own next road,
// the event's end road, then GetNextRoadInit. A coin turn returns before the segment is asked, so
// it uses up none of the segment's roads.
RoadTemplate* SegmentManager::ChooseNextRoad() {
  const bool isCoinTurn = _currentIndexSpawn_1 >= kFirstCoinRoad && _currentIndexSpawn_1 % 2 == 1;
  if (isCoinTurn && !_isSpecialEvent && SaveGame::Data()._typeCurrentPlay != save::TypeDifficult::Normal) {
    return _segCoin->_listRoadCoin.at(WidthSlot(_lastWidthRoadTail)).GetRoadCoin();
  }
  if (RoadTemplate* road = GetCurrentSegmentConfig().GetNextSpawnRoad()) return road;
  if (_isSpecialEvent && IsInLastSegment()) {
    // From here on SpawnNextRoad returns at once, so the end road stays the last tile.
    _hadSpawnEndSpecial = true;
    return _roadEndSpecial;
  }
  int level = 0;
  return GetNextRoadInit(level);
}

// The tutorial's prompts name a side, so its road is never mirrored.
void SegmentManager::Append(RoadTemplate* road, bool firstInit) {
  // Reads the tail through _lastRoadSpawn, which must be set. After ClearAllSegments the first
  // tile therefore has to come through CheckAndSpawnRoad with a position of its own.
  CheckAndSpawnRoad(firstInit, road, _lastRoadSpawn->GetEndPosition(), _lastRoadSpawn->GetEndEuler(),
                    SaveGame::Data().IsTutorialComplete());
}

void SegmentManager::CheckAndSpawnRoad(bool FirstInit, RoadTemplate* roadToSpawn, Vec3 position, Vec3 eul,
                                       bool IsRandomScaleX) {
  // A first tile lifts the loading gate and is built at once. Later ones reuse a parked tile with
  // the same template name or wait a frame for a new one.
  if (FirstInit) CompleteLoadRoad = true;
  if (!CompleteLoadRoad) return;

  const Placement placement{roadToSpawn, position, eul, IsRandomScaleX};
  const auto parked = std::ranges::find_if(
      _listPool, [&](const VarriableOfList& entry) { return !entry._isActive && entry.Type == roadToSpawn->name; });
  if (parked != _listPool.end()) {
    parked->_isActive = true;
    Place(*parked->_roadModel, placement);
  } else if (FirstInit) {
    Place(CreateTile(*roadToSpawn), placement);
  } else {
    CompleteLoadRoad = false;
    _pendingTile = Start(LoadAsyncRoad(placement));
  }
}

// Waiting keeps the work out of the landing's physics step. It also lets that landing's recycling see the old spawn
// index: with the new one, the low quality would remove the tile under the runner.
Routine SegmentManager::LoadAsyncRoad(Placement placement) {
  // The placement is taken by value, because the caller's local is gone when the routine resumes.
  co_await NextFrame();
  Place(CreateTile(*placement.road), placement);
  CompleteLoadRoad = true;
  // A parked tile is placed at once and the loop goes on. One that must be built clears
  // CompleteLoadRoad, which ends this loop and leaves the remaining debt to the new routine.
  while (CompleteLoadRoad && _tilesOwed > 0) {
    --_tilesOwed;
    SpawnNextRoad(false);
  }
}

RoadModel& SegmentManager::CreateTile(const RoadTemplate& road) {
  RoadModel& tile = RoadModel::Spawn(road, &Owner());
  tile.FirstInit(_isCheckCollider);
  _listPool.push_back({tile, road.name, true});
  return tile;
}

void SegmentManager::Place(RoadModel& tile, const Placement& placement) {
  // Bends in a row alternate, or the road would close on itself.
  const bool followsBend = _lastRoadSpawn && _lastRoadSpawn->_isBend;
  // After a bend the caller's wish is ignored and the sign of that bend's scale decides.
  // _lastRoadSpawn must therefore still be the previous tile here.
  const bool mayMirror = followsBend ? _lastRoadSpawn->_scaleX > 0 : placement.mayMirror;

  tile.Owner().SetPosition(placement.position);
  _currentIndexRoadTake = GetCurrentSegmentConfig().GetCurrentIndexRoadTake() - 1;
  // The tile gets the indexes as they were and the counters move on, so the newest tile is at
  // distance 1 from _currentIndexSpawn_1.
  tile.Init(mayMirror, _currentIndexSegment, _currentIndexSpawn_1++, _currentIndexSpawn_Head++, _currentIndexRoadTake,
            placement.euler);
  _lastRoadSpawn = tile;
  _lastWidthRoadTail = tile._roadWidthTail;
}

void SegmentManager::RecycleTilesBehind() {
  // With a reach of 6 and a next index of 20, tile 13 is 7 back and is parked, while tile 14
  // stays.
  const int reach = CachedRoadSpawn + _limitDestroy;
  for (VarriableOfList& entry : _listPool) {
    if (entry._isActive && _currentIndexSpawn_1 - entry._roadModel->_indexSpawn_1 > reach) Park(entry);
  }
  // A pool smaller than the reach keeps its parked tiles for reuse. Otherwise they are destroyed
  // first and erased after, since the entries are what leads to them.
  if (std::ssize(_listPool) < reach) return;

  for (const VarriableOfList& entry : _listPool) {
    if (!entry._isActive) entry._roadModel->Owner().Destroy();
  }
  std::erase_if(_listPool, [](const VarriableOfList& entry) { return !entry._isActive; });
}

void SegmentManager::Park(VarriableOfList& entry) {
  RoadModel& tile = *entry._roadModel;
  // Pickups are found by spawn index, so they go while the tile still carries the one it was
  // placed with.
  CoinPool::_this->DespawnByIndex(tile._indexSpawn_1);
  TrophyManager::_this->Destroy(tile._indexSpawn_1);
  HighJumpHintPool::_this->DespawnByIndex(tile._indexSpawn_1);
  entry._isActive = false;
  tile.ResetToDefault();
  tile.Owner().SetPosition(kParkingPlace);
}

// Keeps the first `position` entries and removes from the back. Active tiles are parked first so
// that their pickups go with them.
void SegmentManager::RemoveTilesFrom(int position) {
  for (; std::ssize(_listPool) > position; _listPool.pop_back()) {
    VarriableOfList& entry = _listPool.back();
    if (entry._isActive) Park(entry);
    entry._roadModel->Owner().Destroy();
  }
}

void SegmentManager::ClearAllSegments() {
  // Stopped first, or the routine would wake next frame and add a tile to the emptied road.
  _pendingTile.Stop();
  _tilesOwed = 0;
  CompleteLoadRoad = true;

  RemoveTilesFrom(0);
  _lastRoadSpawn = nullptr;
}

void SegmentManager::SetObstacleCheckCollier(bool isCheck) {
  _isCheckCollider = isCheck;
  // Parked tiles are included, since they return to the road without another FirstInit. Tiles
  // built later take the stored flag in CreateTile.
  for (const VarriableOfList& entry : _listPool) entry._roadModel->SetObstacleCheckCollier(isCheck);
}

void SegmentManager::ConfigSoundForDecord() {
  for (const VarriableOfList& entry : _listPool) entry._roadModel->ConfigSoundForDecord();
}

}  // namespace vellora
