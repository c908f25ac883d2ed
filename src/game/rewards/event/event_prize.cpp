/*
 * Takes the prize ids from the remote event or from the weekly sheet's row for the saved week,
 * then checks them against the save's lists, so an id that is returned is a valid index there.
 */
#include "game/rewards/event/event_prize.h"

#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"

namespace vellora {

EventPrize EventPrize::Current() {
  const auto& save = SaveGame::Data();
  const auto& weeks = Design()._FileVellora_WeeklyTreasureHunt._SheetEvent_Line;
  const int week = save._specialEvent._week;
  EventPrize named;
  if (save._specialEvent._eventFromRemote) {
    // A remote event without its config names no prize; the weekly row is not used instead.
    if (const auto& remote = save._specialEventRemoteConfig) named = {remote->_charId, remote->_petId};
  } else if (week >= 0 && week < weeks.totalData) {
    named = {weeks[week].character_id, weeks[week].pet_id};
  }

  // The character wins: ids 3 and 5, both in range, give character 3 and no pet.
  if (named.character >= 0 && named.character < std::ssize(save.listCharacterShop))
    return {.character = named.character};
  if (named.pet >= 0 && named.pet < std::ssize(save._listPet)) return {.pet = named.pet};
  return {};
}

}  // namespace vellora
