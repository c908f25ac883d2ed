/*
 * Decides which of a segment's roads are used and in what order. Read fills and checks the
 * candidates, Init draws positions into _indexRoadTake, and GetNextSpawnRoad walks them until none
 * is left. Init must therefore run before the first road is asked for; calling it again draws anew
 * and restarts the walk.
 */
#include "game/run/road/seg_config.h"

#include <iterator>
#include <numeric>

#include "engine/core/binder.h"
#include "game/foundation/util/random_num_object_in_list.h"

namespace vellora {

void SegmentRoads::Read(MarkupReader& reader) {
  for (const auto& [name, member] : kMotionValues) reader.Field(name, this->*member);
  reader.Field("take", RoadTake);
  reader.Field("shuffled", IsTakeRandomRoad);
  _listRoadTake = RoadTemplate::ReadList(reader, "roads");
  if (RoadTake < 1 || RoadTake > std::ssize(_listRoadTake)) {
    reader.Fail("a segment takes at least one of its roads, and no more than it has");
  }
}

void SegmentRoads::Init(const PassedRoads* listPasse) {
  const int candidates = std::ssize(_listRoadTake);
  // The templates are shared, so this overwrites what another segment wrote. A road listed at
  // positions 0 and 2 ends up with 2.
  for (int i = 0; i < candidates; ++i) _listRoadTake[i]->_indexInSegment = i;

  _currentIndex = 0;
  _indexRoadTake.resize(RoadTake);
  if (!IsTakeRandomRoad) {
    std::iota(_indexRoadTake.begin(), _indexRoadTake.end(), 0);
    return;
  }
  RandomNumObjectInList bag(candidates);
  if (listPasse) bag.SortList(*listPasse);
  for (int i = 0; i < RoadTake; ++i) _indexRoadTake[i] = bag.GetIndexValue(i);
}

RoadTemplate* SegmentRoads::GetNextSpawnRoad() {
  if (_currentIndex >= std::ssize(_indexRoadTake)) return nullptr;
  return _listRoadTake.at(_indexRoadTake.at(_currentIndex++));
}

void SegmentConfig::Bind(Binder& bind) {
  Read(bind);
  bind.Field("pathSegment", pathSegment);
}

void SegConfig::Init(const PassedRoads* listPasse) {
  for (RoadTemplate* road : _listRoadTake) road->_indexArea = _indexArea;
  SegmentRoads::Init(listPasse);
}

void SegConfig::Merge(const SegmentConfig& segFrom) {
  // Copies the base part only, drawn order and read position included; _indexArea keeps its value.
  static_cast<SegmentRoads&>(*this) = segFrom;
  name = segFrom.Owner().Name();
}

}  // namespace vellora
