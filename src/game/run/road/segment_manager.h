// The road spawner. It chains tiles end to end ahead of the runner and recycles those left behind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/save/save_enums.h"
#include "game/run/road/diff_seg_params.h"

namespace vellora {

class RoadModel;
namespace Tile {
class TileInterface;
}

class SegmentManager : public Component {
 public:
  struct VarriableOfList {
    Ref<RoadModel> _roadModel;
    std::string Type = "null";  // the name of its template
    bool _isActive = false;     // false while parked for reuse
  };

  static inline Ref<SegmentManager> _this;

  void Bind(Binder& bind) override;
  void OnCreated() override;

  // Worlds and segment lists (segment_manager.cpp).
  void Init();
  // `world` is a TextureManager::WorldMap. The jungle belongs to the special event and changes nothing here.
  void LoadSegmentWorldConfig(int world, bool isSwapNow);
  void StartEventMode(int mode);
  bool IsHighQuality() const;
  void ChangeQuality() {}
  void SetRoadCachedForAndroid();
  void SetRoadCachedForIOS();
  void AddFirstSegment(bool spamNow, bool isEventMode);
  void AddSegment(save::TypeDifficult mode, bool spamNow);
  int GetMaxRoadDesign() const;
  void InitNewSegment();
  SegConfig& GetCurrentSegmentConfig();
  SegConfig& GetSegment(int index) { return *_listSegment.at(index); }

  DiffSegParams& SegTutorial();
  DiffSegParams& SegSpecialEvent();
  DiffSegParams& SegDoriFirst();
  SegCoinParams& SegDoriCoin();
  DiffSegParams& SegDoriRun();
  DiffSegParams& SegIceFirst();
  SegCoinParams& SegIceCoin();
  DiffSegParams& SegIceRun();

  // Building a whole road (segment_manager_building.cpp).
  void Respawn(bool isEventMode = false);
  void ChangeMode();
  void SetRevive();
  // Skips `numpas` roads of the order and returns the next.
  RoadTemplate* GetRoadPass(int numpas);
  // The next road of the order, from the next segment when this one is used up; `lvl` is that segment.
  RoadTemplate* GetNextRoadInit(int& lvl);

  // Single tiles (segment_manager_tiles.cpp).
  // For each new tile that the runner reaches: one more ahead, and those far behind go.
  void SpawnNewRoad(int currentSegmentLevel);
  void SpawnNextRoad(bool firstInit);
  void CheckAndSpawnRoad(bool FirstInit, RoadTemplate* roadToSpawn, Vec3 position, Vec3 eul, bool IsRandomScaleX);
  void ClearAllSegments();
  void SetObstacleCheckCollier(bool isCheck);
  void ConfigSoundForDecord();

  float _percentSnow = 100;
  bool _isSpecialEvent = false;
  bool IsSpawnTutorial = false;
  int _maxRoadEvent = 0;  // road position of the event's end tile
  int CurrentHintHighJumpPass = 0;

  std::vector<SegConfig*> _listSegment;  // those of the current mode, in their assets
  int _currentIndexSegment = 0;
  std::vector<VarriableOfList> _listPool;  // every tile held, in placing order
  Ref<RoadModel> _lastRoadSpawn;
  int _currentIndexSpawn_1 = 0;     // of the next tile
  int _currentIndexSpawn_Head = 0;  // the same, counting also the roads that a head start skips
  int CachedRoadSpawn = 5;
  bool CompleteLoadRoad = true;  // false while a tile waits a frame to be made

 private:
  // An asset that is loaded when first needed.
  template <class Params>
  struct Asset {
    std::string path;
    std::shared_ptr<Params> loaded;
  };
  struct Placement {
    RoadTemplate* road;
    Vec3 position;
    Vec3 euler;
    bool mayMirror;
  };

  static DiffSegParams& Need(Asset<DiffSegParams>& asset);
  static SegCoinParams& Need(Asset<SegCoinParams>& asset);
  void SetRoadCached(int lowQualityDefault, int lowQualityLimit);
  bool IsInLastSegment() const;

  void BuildHeadStart();
  void DressAll();
  void ContinueFromSecondSegment();
  void Append(RoadTemplate* road, bool firstInit = true);

  RoadTemplate* ChooseNextRoad();
  Routine LoadAsyncRoad(Placement placement);
  RoadModel& CreateTile(const RoadTemplate& road);
  void Place(RoadModel& tile, const Placement& placement);
  void RecycleTilesBehind();
  void Park(VarriableOfList& entry);
  void RemoveTilesFrom(int position);

  RoadTemplate *_roadRevive = nullptr, *_roadRevive_X1_5 = nullptr, *_roadRevive_X2 = nullptr;
  RoadTemplate* _roadEndSpecial = nullptr;
  RoadTemplate *_roadHeadStartMar = nullptr, *_roadHeadStartJungle = nullptr, *_roadHeadStartIce = nullptr;
  RoadTemplate *_roadFirstX10 = nullptr, *_roadFirstX15 = nullptr, *_roadFirstX20 = nullptr;

  Asset<DiffSegParams> _segTutorial, _segSpecialEvent, _segDoriFirst, _segDoriRun, _segIceFirst, _segIceRun;
  Asset<SegCoinParams> _segDoriCoin, _segIceCoin;
  DiffSegParams *_segFirst = nullptr, *_segRun = nullptr;  // the selected world's
  SegCoinParams* _segCoin = nullptr;
  Ref<Tile::TileInterface> _tileInterface;

  WidthRoad _lastWidthRoadTail = WidthRoad::X_00;
  int _currentIndexRoadTake = 0;
  bool _hadSpawnEndSpecial = false;
  bool _isCheckCollider = true;
  int oldCached = 5;        // the tile count that the quality asks for
  int _limitDestroy = 1;    // how many more are kept behind
  int countResetLimit = 0;  // coming spawns that skip the recycling
  int numRemove = 0;

  RoutineHandle _pendingTile;
  int _tilesOwed = 0;  // asked for while another was pending
};

}  // namespace vellora
