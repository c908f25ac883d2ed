// The assets that list a world's segments and its coin roads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/run/road/seg_config.h"

namespace vellora {

struct Markup;

struct DiffSegParams {
  // Throws ContentError for a list that no road could be built from.
  static DiffSegParams Read(const Markup& asset);

  int _startNormal = 0;
  int _startHard = 0;  // Insane starts there too
  std::vector<SegConfig> _listSeg;
};

struct RoadCoinConfig {
  RoadTemplate* GetRoadCoin() const;

  std::string name;
  std::vector<RoadTemplate*> _listRoadTake;
};

struct SegCoinParams {
  static SegCoinParams Read(const Markup& asset);

  std::vector<RoadCoinConfig> _listRoadCoin;  // by WidthSlot of the tile before
};

// All of a game's roads in one asset, with a list for each difficulty.
struct SegmentParams {
  RoadTemplate* _roadRevive = nullptr;
  RoadTemplate* _roadRevive_X2 = nullptr;
  RoadTemplate* _roadRevive_X1_5 = nullptr;
  RoadTemplate* _roadEndSpecial = nullptr;
  Ref<SegmentConfig> SegmentTutorial;
  std::shared_ptr<DiffSegParams> _segSpecialEvent;
  std::shared_ptr<DiffSegParams> _segDoriEasy, _segDoriNormal, _segDoriHard, _segDoriFirst;
  std::shared_ptr<DiffSegParams> _segIceEasy, _segIceNormal, _segIceHard, _segIceFirst;
};

}  // namespace vellora
