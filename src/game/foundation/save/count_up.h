// Counting on a number that a save holds. A damaged or edited save may hold the largest int, where a counter stays.
#pragma once

#include <limits>

namespace vellora::save {

// Returns the new count.
inline int CountUp(int& counter) {
  if (counter < std::numeric_limits<int>::max()) ++counter;
  return counter;
}

}  // namespace vellora::save
