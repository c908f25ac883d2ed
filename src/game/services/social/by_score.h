// The order of every list of players.
#pragma once

#include <utility>
#include <vector>

#include "game/services/social/user_info.h"

namespace vellora {

// Highest first. The lists are short, and this exchange decides who of two equals stands higher.
inline void SortByScore(std::vector<UserInfo>& users) {
  for (auto place = users.begin(); place != users.end(); ++place) {
    for (auto later = place + 1; later != users.end(); ++later) {
      if (later->_Score > place->_Score) std::swap(*place, *later);
    }
  }
}

}  // namespace vellora
