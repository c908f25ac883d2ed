// The root of a road tile. When placed, it lays out all that belongs on it: surfaces, coins, pickups, hints and decor.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/run/pickups/item_config.h"
#include "game/run/road/road_template.h"

namespace vellora {

class GroupCoinObstacle;
class HighJumpHint;
class ObstacleGenModel;
class ObstacleGenModelParticalSystem;
class PathModel;
class PathModelCurve;

class RoadModel : public Component {
 public:
  using WidthRoad = vellora::WidthRoad;

  // A new tile of that road. It has still to be given a position and an Init.
  static RoadModel& Spawn(const RoadTemplate& road, Object* parent = nullptr);

  void Bind(Binder& bind) override;

  void FirstInit(bool isCheckCollider);
  void Init(bool isRandomScaleX, int levelSegment, int indexSpawn_1, int indexSpawn_Head, int currentIndexRoadTake,
            Vec3 eul);
  // Takes the models now rather than a frame after Init, for a tile that is in view as it appears.
  void DressNow();
  // Hands every pooled model back.
  void ResetToDefault();
  // `marker` may be null, which stands for a star.
  void AddStar_Chest(const ItemConfig* marker, int index, const std::string& name);

  // Where the next tile goes.
  Vec3 GetEndPosition() const;
  Vec3 GetEndEuler() const;

  void SetObstacleCheckCollier(bool isCheck);
  void ConfigSoundForDecord();

  // As authored.
  bool _hintSlowMo = false;  // dying here arms the slow-motion hint
  bool _isBend = false;
  WidthRoad _roadWidthHead = WidthRoad::X_00;
  WidthRoad _roadWidthTail = WidthRoad::X_00;

  // As placed.
  int _levelSegment = 0;
  int _indexSpawn_1 = 0;
  int _indexSpawn_Head = 0;
  int _currentIndexRoadTake = -1;
  int _indexInSegment = -1;  // -1 for a road that is no segment's candidate
  int _indexArea = 0;
  int _scaleX = 1;  // -1 when mirrored

 private:
  void PlaceCoins();
  void PlacePickups();
  Routine DressNextFrame();

  Ref<Object> _endMarkerDesignTF;
  std::vector<Ref<HighJumpHint>> _listHighJumpHint;
  std::vector<Ref<GroupCoinObstacle>> _listGroupCoinObstacle;
  std::vector<Ref<Object>> ListTrophyPosition;
  std::vector<Ref<Object>> _listCoinMagnet;
  // One of the list at random, rather than all.
  bool _randomCoin = true;
  bool _randomStar = true;
  bool _randomCoinMagnet = true;

  Vec3 _baseLocalScale{1};
  bool _isCheckCollider = true;
  std::vector<Ref<PathModelCurve>> listCurvePath;
  std::vector<Ref<PathModel>> listPathModels;
  std::vector<Ref<ObstacleGenModel>> listGenModel;
  std::vector<Ref<ObstacleGenModelParticalSystem>> listGenDecord;
  RoutineHandle _dressing;
};

}  // namespace vellora
