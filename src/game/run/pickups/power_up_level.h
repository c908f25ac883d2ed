// Looks up what the player's level in a power-up is worth.
#pragma once

#include <algorithm>

#include "game/foundation/design/sheet.h"
#include "game/foundation/save/save_game.h"

namespace vellora {

using PowerUpKind = save::PowerUp::enumPowerUp;

// A save may hold a level that the sheet no longer has; it gets the nearest one.
template <class Row>
const Row& RowAtLevel(const design::Sheet<Row>& sheet, PowerUpKind kind) {
  const int level = SaveGame::Data()._listPowerUp.at(static_cast<int>(kind))._level;
  return sheet[std::max(0, std::min(level, sheet.totalData - 1))];
}

}  // namespace vellora
