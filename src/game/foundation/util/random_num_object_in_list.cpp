/*
 * Keeps the indexes in one list, with drawn ones before a moving position and the rest after it.
 * Only drawing moves that position; shuffling and sorting reorder the list alone.
 */
#include "game/foundation/util/random_num_object_in_list.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"

namespace vellora {

RandomNumObjectInList::RandomNumObjectInList(int totalObject) : _indexObject(totalObject), _totalObject(totalObject) {
  std::iota(_indexObject.begin(), _indexObject.end(), 0);
  ShuftList();
}

// Drawing from the whole bag at every step is slightly biased; the road order is tuned with that bias.
void RandomNumObjectInList::ShuftList() {
  for (int i = 0; i < _totalObject; ++i) SwapValue(i, Random::Range(0, _totalObject));
}

int RandomNumObjectInList::GetNextIndexObjectRandom() {
  if (_currentIndexObject >= _totalObject) return -1;
  // Picks only among the undrawn, so earlier draws stay put and cannot return.
  SwapValue(_currentIndexObject, Random::Range(_currentIndexObject, _totalObject));
  return _indexObject[_currentIndexObject++];
}

void RandomNumObjectInList::SwapValue(int a, int b) { std::swap(_indexObject.at(a), _indexObject.at(b)); }

void RandomNumObjectInList::SortList(const save::SegmentEventPass::ListRoad& listPasse) {
  auto front = _indexObject.begin();
  for (const int road : listPasse._roadIndex) {
    // Searching from `front` leaves placed roads alone and skips repeats and unknown ones. A bag
    // of 2, 0, 3, 1 with roads 3, 1 passed becomes 3, 1, 2, 0.
    const auto found = std::find(front, _indexObject.end(), road);
    if (found != _indexObject.end()) std::iter_swap(front++, found);
  }
}

}  // namespace vellora
