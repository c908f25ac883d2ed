// Two copies of the save that both changed since they last matched: what one gained or spent is brought into the other.
#pragma once

#include "game/foundation/save/save_record.h"

namespace vellora::save {

// Brings into `into` what `other` changed since `base`, the copy that both started from: the coins, stars and boosts
// that it earned or spent, the levels and the characters, skins, pets, skills and worlds that it bought, its runs and
// progress, and its best score and distance. Everything else stays as `into` has it.
void MergeChanges(DataSaveDetailNew& into, const DataSaveDetailNew& other, const DataSaveDetailNew& base);

}  // namespace vellora::save
