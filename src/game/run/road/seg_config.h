// One stretch of the road: its motion, its candidate roads, and the order in which it hands them out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/save/collection_records.h"
#include "game/run/road/road_template.h"
#include "game/run/road/segment_motion.h"

namespace vellora {

// What a segment is, whether it lives in an asset or on an object.
struct SegmentRoads : SegmentMotion {
  using PassedRoads = save::SegmentEventPass::ListRoad;

  void Read(MarkupReader& reader);
  // Draws a fresh order. In a shuffled one, the roads of `listPasse` come first.
  void Init(const PassedRoads* listPasse);
  // Null once the order is used up.
  RoadTemplate* GetNextSpawnRoad();
  void SetCurrentIndexRoadTake(int position) { _currentIndex = position; }
  int GetCurrentIndexRoadTake() const { return _currentIndex; }

  int RoadTake = 1;
  bool IsTakeRandomRoad = true;
  std::vector<RoadTemplate*> _listRoadTake;
  int _currentIndex = 0;
  std::vector<int> _indexRoadTake;  // the order, as positions in _listRoadTake
};

// A segment kept on an object while it is being designed.
class SegmentConfig : public Component, public SegmentRoads {
 public:
  void Bind(Binder& bind) override;

  std::string pathSegment = "null";
};

struct SegConfig : SegmentRoads {
  void Init(const PassedRoads* listPasse);
  void Merge(const SegmentConfig& segFrom);

  std::string name;
  int _indexArea = 0;  // its position in its asset
};

}  // namespace vellora
