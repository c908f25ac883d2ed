// A shuffled bag of the indexes 0 to n - 1.
#pragma once

#include <vector>

#include "game/foundation/save/collection_records.h"

namespace vellora {

class RandomNumObjectInList {
 public:
  explicit RandomNumObjectInList(int totalObject);

  void ShuftList();
  int GetIndexValue(int i) const { return _indexObject.at(i); }
  /// Draws without repeating; -1 once the bag is empty.
  int GetNextIndexObjectRandom();
  void SwapValue(int a, int b);
  /// Brings the roads already passed to the front, in the order they were passed.
  void SortList(const save::SegmentEventPass::ListRoad& listPasse);

 private:
  std::vector<int> _indexObject;
  int _currentIndexObject = 0;
  int _totalObject;
};

}  // namespace vellora
