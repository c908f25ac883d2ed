// The roads that are built all at once: for a new run, after a change of difficulty and after a revive.
#include <algorithm>
#include <array>
#include <iterator>

#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/pickups/coin_pool.h"
#include "game/run/pickups/power_up_level.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/run/road/high_jump_hint_pool.h"
#include "game/run/road/road_model.h"
#include "game/run/road/segment_manager.h"
#include "game/run/road/texture_manager.h"
#include "game/run/runner/main_character.h"
#include "game/screens/controller/hud_controller.h"

namespace vellora {
namespace {

constexpr int kTutorialTiles = 4;
constexpr int kSpawnsWithoutRecycling = 2;
constexpr int kExtraTilesAfterRevive = 2;
constexpr float kReviveSetBack = 2;  // so that the runner does not start on the very edge

bool IsHeadStartArmed() { return SaveGame::Data()._autoHeadStart == 1; }

// Of roads for X_10, X_15 and X_20, the one that leads onto `next`.
RoadTemplate* LeadingOnto(const RoadTemplate& next, std::array<RoadTemplate*, 3> byWidth) {
  return byWidth.at(WidthSlot(next.HeadWidth()));
}

}  // namespace

void SegmentManager::Respawn(bool isEventMode) {
  SetRoadCachedForAndroid();
  AddFirstSegment(false, isEventMode);

  MainCharacter::_this->_listSegmentCoin.clear();
  CurrentHintHighJumpPass = 0;
  IsSpawnTutorial = !SaveGame::Data().IsTutorialComplete();
  CoinPool::_this->ResetPool();
  TrophyManager::_this->ReSpawn(false);
  HighJumpHintPool::_this->ResetPool();

  _maxRoadEvent = GetMaxRoadDesign();
  _currentIndexSpawn_Head = _currentIndexSpawn_1 = _currentIndexSegment = _currentIndexRoadTake = 0;
  _hadSpawnEndSpecial = false;
  ClearAllSegments();
  InitNewSegment();

  CheckAndSpawnRoad(true, TextureManager::Instance->RoadBegin(), Vec3(0), Vec3(0), false);
  int tilesAhead = CachedRoadSpawn - 1;
  if (IsSpawnTutorial) {
    ++_currentIndexSegment;
    tilesAhead = kTutorialTiles;
  } else if (IsHeadStartArmed()) {
    BuildHeadStart();
    --tilesAhead;
  } else {
    Append(_roadFirstX20);
  }
  for (int i = 0; i < tilesAhead; ++i) SpawnNextRoad(true);
  DressAll();
}

void SegmentManager::BuildHeadStart() {
  const bool isIce = SaveGame::_this->GetCurrentWorldPlay() == Ice_Map;
  Append(_isSpecialEvent ? _roadHeadStartJungle : isIce ? _roadHeadStartIce : _roadHeadStartMar);

  const auto& level = RowAtLevel(Design()._FileVellora_Shop._SheetHead_Start, PowerUpKind::Head_Start);
  RoadTemplate* road = GetRoadPass(level.road_pass);
  Append(LeadingOnto(*road, {_roadFirstX10, _roadFirstX15, _roadFirstX20}));
  Append(road);
}

RoadTemplate* SegmentManager::GetRoadPass(int numpas) {
  RoadTemplate* road = nullptr;
  for (int drawn = 0; drawn <= std::max(numpas, 0); ++drawn) {
    int level = 0;
    road = GetNextRoadInit(level);
    ++_currentIndexSpawn_Head;
  }
  return road;
}

RoadTemplate* SegmentManager::GetNextRoadInit(int& lvl) {
  RoadTemplate* road = GetCurrentSegmentConfig().GetNextSpawnRoad();
  if (!road) {
    if (!IsInLastSegment()) ++_currentIndexSegment;
    InitNewSegment();
    road = GetCurrentSegmentConfig().GetNextSpawnRoad();
  }
  lvl = _currentIndexSegment;
  return road;
}

void SegmentManager::ChangeMode() {
  Respawn(false);
  SetRoadCachedForAndroid();
  countResetLimit += kSpawnsWithoutRecycling;

  const int kept = IsHeadStartArmed() ? 3 : 2;
  numRemove = std::max(0, static_cast<int>(_listPool.size()) - kept);
  RemoveTilesFrom(kept);
  AddFirstSegment(true, false);
}

void SegmentManager::ContinueFromSecondSegment() {
  _currentIndexSegment = std::min(1, static_cast<int>(_listSegment.size()) - 1);
  InitNewSegment();

  // The runner only heeds a rising spawn index and never slows down, so the road must go on from the kept tile's index,
  // and that tile must not be faster than the roads after it were sized for.
  _lastRoadSpawn = _listPool.at(_listPool.size() - 1)._roadModel;
  _lastRoadSpawn->_levelSegment = std::min(_lastRoadSpawn->_levelSegment, _currentIndexSegment);
  _currentIndexSpawn_1 = _lastRoadSpawn->_indexSpawn_1 + 1;
  for (int i = 0; i < numRemove; ++i) SpawnNextRoad(true);
}

void SegmentManager::SetRevive() {
  const auto fallenOn = MainCharacter::_this->CurrentRoad.value_or(MainCharacter::RoadMark{});

  SetRoadCachedForAndroid();
  CachedRoadSpawn = oldCached + kExtraTilesAfterRevive;
  countResetLimit += kSpawnsWithoutRecycling;
  ClearAllSegments();
  _hadSpawnEndSpecial = false;

  _currentIndexSegment = fallenOn._levelSegment;
  _currentIndexSpawn_1 = fallenOn._indexSpawn_1 - 1;
  _currentIndexSpawn_Head = fallenOn._indexSpawn_Head - 1;
  // The tiles that open a run come before the order's first road.
  _currentIndexRoadTake = std::max(0, fallenOn._currentIndexRoadTake);
  GetCurrentSegmentConfig().SetCurrentIndexRoadTake(_currentIndexRoadTake);
  int level = 0;
  RoadTemplate* road = GetNextRoadInit(level);

  _currentIndexSegment = fallenOn._levelSegment;
  CheckAndSpawnRoad(true, LeadingOnto(*road, {_roadRevive, _roadRevive_X1_5, _roadRevive_X2}), Vec3(0), Vec3(0), false);
  Owner().SetPosition(Owner().Position() - Owner().Forward() * kReviveSetBack);

  _currentIndexSegment = level;
  Append(road);
  for (int i = 0; i < oldCached; ++i) SpawnNextRoad(true);
  DressAll();

  MainCharacter::_this->SetRevive();
  CameraControl::_this->SetRevive();
  HudController::Instance->ShowPauseButton(true);
}

// A road that is rebuilt in full view must not blink.
void SegmentManager::DressAll() {
  for (const VarriableOfList& entry : _listPool) entry._roadModel->DressNow();
}

}  // namespace vellora
