/*
 * Selects the segment assets of a world, builds the list of segments that a run goes through, and
 * sets how many tiles are kept. LoadSegmentWorldConfig points _segFirst and _segRun at the chosen
 * assets. Respawn then calls AddFirstSegment, which takes the opening roads from the first and
 * lets AddSegment fill _listSegment from the second, or from the event's asset. Since Init ends in
 * a respawn, Dori or Ice must have been selected before it.
 */
#include "game/run/road/segment_manager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/binder.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/road/diff_seg_manager.h"
#include "game/run/road/model_dressing.h"
#include "game/run/road/texture_manager.h"
#include "game/run/road/tile_interface.h"
#include "game/services/remote/remote_settings.h"

namespace vellora {
namespace {

using Mode = save::TypeDifficult;

constexpr int kHighQualityTiles = 5;
constexpr int kHighQualityLimit = 2;
constexpr int kOpeningTiles = 2;  // the begin tile and the first road
constexpr int kFirstRoads = 3;

template <class Params>
Params& Loaded(const std::shared_ptr<Params>& params, const std::string& path) {
  if (!params) throw ContentError("there is no segment asset \"" + path + '"');
  return *params;
}

}  // namespace

void SegmentManager::Bind(Binder& bind) {
  _roadRevive = RoadTemplate::Read(bind, "reviveX10");
  _roadRevive_X1_5 = RoadTemplate::Read(bind, "reviveX15");
  _roadRevive_X2 = RoadTemplate::Read(bind, "reviveX20");
  _roadEndSpecial = RoadTemplate::Read(bind, "endSpecial");
  _roadHeadStartMar = RoadTemplate::Read(bind, "headStartDori");
  _roadHeadStartJungle = RoadTemplate::Read(bind, "headStartJungle");
  _roadHeadStartIce = RoadTemplate::Read(bind, "headStartIce");
  // The roads above are looked up at once, so a missing one fails here. For segment assets only
  // the path is kept, and Need loads them on first use.
  bind.RequiredField("tutorial", _segTutorial.path);
  bind.RequiredField("specialEvent", _segSpecialEvent.path);
  bind.RequiredField("doriFirst", _segDoriFirst.path);
  bind.RequiredField("doriCoin", _segDoriCoin.path);
  bind.RequiredField("doriRun", _segDoriRun.path);
  bind.RequiredField("iceFirst", _segIceFirst.path);
  bind.RequiredField("iceCoin", _segIceCoin.path);
  bind.RequiredField("iceRun", _segIceRun.path);
  bind.Field("percentSnow", _percentSnow);
}

void SegmentManager::OnCreated() {
  // The first manager is kept across scenes, so one that a later scene brings removes its own
  // object and leaves _this alone.
  if (_this) return Owner().Destroy();
  _this = this;
  _tileInterface = Owner().Get<Tile::TileInterface>();
  oldCached = CachedRoadSpawn;
  Owner().KeepAcrossScenes();
}

void SegmentManager::Init() {
  if (_tileInterface) _tileInterface->Init();
  _hadSpawnEndSpecial = false;
  _isSpecialEvent = false;
  SetRoadCachedForAndroid();
  Owner().DestroyChildren();
  Respawn(false);
}

// The shared_ptr kept in the asset holds the parameters alive, which lets _segFirst, _segRun and
// _listSegment be plain pointers. A failed load leaves it null, so the next call tries again.
DiffSegParams& SegmentManager::Need(Asset<DiffSegParams>& asset) {
  if (!asset.loaded) asset.loaded = DiffSegManager::_this->getParams(asset.path, true);
  return Loaded(asset.loaded, asset.path);
}

SegCoinParams& SegmentManager::Need(Asset<SegCoinParams>& asset) {
  if (!asset.loaded) asset.loaded = DiffSegManager::_this->getCoinParams(asset.path, true);
  return Loaded(asset.loaded, asset.path);
}

DiffSegParams& SegmentManager::SegTutorial() { return Need(_segTutorial); }
DiffSegParams& SegmentManager::SegSpecialEvent() { return Need(_segSpecialEvent); }
DiffSegParams& SegmentManager::SegDoriFirst() { return Need(_segDoriFirst); }
SegCoinParams& SegmentManager::SegDoriCoin() { return Need(_segDoriCoin); }
DiffSegParams& SegmentManager::SegDoriRun() { return Need(_segDoriRun); }
DiffSegParams& SegmentManager::SegIceFirst() { return Need(_segIceFirst); }
SegCoinParams& SegmentManager::SegIceCoin() { return Need(_segIceCoin); }
DiffSegParams& SegmentManager::SegIceRun() { return Need(_segIceRun); }

void SegmentManager::LoadSegmentWorldConfig(int world, bool isSwapNow) {
  if (world == Jungle_Map) return;
  if (world != Dori_Map && world != Ice_Map) throw std::out_of_range("world");

  const bool isIce = world == Ice_Map;
  // Ice switches play to Hard. This must precede the respawn, which reads _typeCurrentPlay to
  // choose between _startNormal and _startHard.
  if (isIce) {
    auto& data = SaveGame::Data();
    if (data._typeCurrentUnlock == Mode::Normal) data._typeCurrentUnlock = Mode::Hard;
    data._typeCurrentPlay = Mode::Hard;
  }
  TextureManager::Instance->LoadTexture(static_cast<WorldMap>(world));
  CameraControl::_this->SetEffectDOF(false);
  _segFirst = isIce ? &SegIceFirst() : &SegDoriFirst();
  _segRun = isIce ? &SegIceRun() : &SegDoriRun();
  _segCoin = isIce ? &SegIceCoin() : &SegDoriCoin();
  if (isSwapNow) Respawn(false);
}

void SegmentManager::StartEventMode(int /*mode*/) {
  _isSpecialEvent = true;
  TextureManager::Instance->LoadTexture(Jungle_Map);
  CameraControl::_this->SetEffectDOF(true);
  // Only the three opening roads come from this asset; the segments come from SegSpecialEvent, so
  // _segRun may still be unset.
  _segFirst = &SegDoriFirst();
  Respawn(true);
}

bool SegmentManager::IsHighQuality() const { return dressing::IsHighQuality(); }

void SegmentManager::SetRoadCachedForAndroid() { SetRoadCached(1, 1); }
void SegmentManager::SetRoadCachedForIOS() { SetRoadCached(2, 2); }

void SegmentManager::SetRoadCached(int lowQualityDefault, int lowQualityLimit) {
  const bool high = IsHighQuality();
  // High quality does not consult the remote setting. At low quality a remote 0 is raised to 1
  // below.
  oldCached = high ? kHighQualityTiles
                   : RemoteSettings::GetInt(RemoteConfigConstant::road_cached_low_quality, lowQualityDefault);
  oldCached = std::max(oldCached, 1);  // with fewer, the road would end under the runner
  CachedRoadSpawn = oldCached;
  _limitDestroy = high ? kHighQualityLimit : lowQualityLimit;
}

void SegmentManager::AddFirstSegment(bool spamNow, bool isEventMode) {
  if (!_segFirst) throw std::logic_error("no world has been selected");
  const SegConfig& opening = _segFirst->_listSeg.front();
  if (opening._listRoadTake.size() < kFirstRoads) {
    throw ContentError("the segment \"" + opening.name + "\" needs a first road for each of the three widths");
  }
  _roadFirstX10 = opening._listRoadTake[0];
  _roadFirstX15 = opening._listRoadTake[1];
  _roadFirstX20 = opening._listRoadTake[2];

  _listSegment.clear();
  AddSegment(isEventMode ? Mode::SpecialEvent : SaveGame::Data()._typeCurrentPlay, spamNow);
}

void SegmentManager::AddSegment(Mode mode, bool spamNow) {
  const bool isEvent = mode == Mode::SpecialEvent;
  if (!isEvent && !_segRun) throw std::logic_error("no world has been selected");
  DiffSegParams& asset = isEvent ? SegSpecialEvent() : *_segRun;
  const int start = isEvent ? 0 : mode == Mode::Normal ? asset._startNormal : asset._startHard;
  // This appends, so AddFirstSegment clears the list beforehand. With six segments and a start of
  // 2, positions 2 to 5 become entries 0 to 3 of _listSegment, while _indexArea holds 2 to 5.
  for (int position = start; position < std::ssize(asset._listSeg); ++position) {
    asset._listSeg[position]._indexArea = position;
    _listSegment.push_back(&asset._listSeg[position]);
  }
  if (spamNow) ContinueFromSecondSegment();
  // Drops the extra tiles that SetRevive adds to the count.
  CachedRoadSpawn = oldCached;
}

// Counts RoadTake, not the candidates: segments that take 3 and 4 roads give 2 + 3 + 4 = 9. Those
// fill positions 0 to 8, which leaves 9 for the event's end tile.
int SegmentManager::GetMaxRoadDesign() const {
  int roads = kOpeningTiles;
  for (const SegConfig* segment : _listSegment) roads += segment->RoadTake;
  return roads;
}

void SegmentManager::InitNewSegment() {
  const auto& passed = SaveGame::Data()._segementEventPass._listSegment;
  // The saved history may be shorter than the segment list: with two entries, segments 0 and 1 get
  // their passed roads and segment 2 gets null.
  const bool playedBefore = _isSpecialEvent && _currentIndexSegment < std::ssize(passed);
  GetCurrentSegmentConfig().Init(playedBefore ? &passed[_currentIndexSegment] : nullptr);
}

SegConfig& SegmentManager::GetCurrentSegmentConfig() {
  return IsSpawnTutorial ? SegTutorial()._listSeg.front() : GetSegment(_currentIndexSegment);
}

// The signed size makes an empty list count as last instead of wrapping around. GetNextRoadInit
// stays on the last segment and redraws its order, so that segment repeats.
bool SegmentManager::IsInLastSegment() const { return _currentIndexSegment >= std::ssize(_listSegment) - 1; }

}  // namespace vellora
