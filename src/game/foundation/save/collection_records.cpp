/*
 * Updates the saved records of relics, pets, event roads and unlocked worlds, partly from the
 * design sheets. A relic or pet finds its design row by position, so the enum value or index must
 * match the row order of the sheet. InitDefault resets a relic and then calls InitValue, which can
 * also run alone to refresh an existing one.
 */
#include "game/foundation/save/collection_records.h"

#include <algorithm>
#include <stdexcept>

#include "game/foundation/design/game_design.h"

namespace vellora::save {
namespace {

using enum Relic::TypeQuest;

// The feat that unlocks each relic, in the order of typeRelic. The last relic has no entry and keeps the kind it has.
constexpr Relic::TypeQuest kRelicQuests[] = {
    Success_Landing,           // Heaven_Wings
    Pefect_Jump,               // Travel_Boots
    Hit_Sandfall,              // Golden_Compass
    Runing_Score,              // Lighting_Orb
    Pefect_Landing,            // Gravity_Bracelet
    Success_Landing_on_Moon,   // Moon_Walker
    Pefect_Grind,              // Hand_of_Champion
    Collect_Coin_Jump,         // Wind_Gloves
    Runing_Score,              // God_Staff
    Pefect_Grind,              // Hand_of_Midas
    Pefect_Landing_A_Row,      // King_Crown
    Success_Landing_on_Moon,   // Face_of_Hade
    Runing_Score,              // Pegasus_Horn
    Success_Landing_on_Sun,    // Lighting_of_Zeus
    Collect_Coin,              // Tradesman_Medal
    Pass_Chasm,                // Thief_Dagger
    Double_Jump,               // Yggdrasil_Berry
    Immediately,               // Invisible_Helmet
    Pass_Chasm,                // Blood_Ring
    Runing_Score,              // Silver_Hook
    Pefect_Landing_1_Touch,    // Lotus_Pendant
    Trickshot,                 // Matryoshka_Doll
    Pefect_Landing_PassChasm,  // Sakura_Fan
    Runing_Score,              // Padulum_of_Time
    Runing_Score,              // Yawning_Jar
    Success_Landing_on_Moon,   // Santa_Candy
    Success_Landing_on_Sun,    // Eternal_snowflake
    Success_Landing,           // Totem_of_Fortune
    Pefect_Grind,              // Sheriff_Star
    Pefect_Landing_1_Touch,    // Mysterious_Flasks
    Immediately,               // Cleansing_rope
    Trickshot,                 // FengShui_coin
    Success_Landing_on_Sun,    // Eye_of_horus
    Double_Jump,               // Calaravera
    Pefect_Landing_PassChasm,  // Zunari_kabuto
    Success_Landing_on_Moon,   // Snow_White_apple
    Pefect_Landing_1_Touch,    // Wooden_heart
};

}  // namespace

void Relic::InitDefault(typeRelic type) {
  _currentValue = 0;
  _type = type;
  _state = StateRelic::Relic_Lock;
  InitValue(type);
}

// What the design does not supply stays as it was: without an owner row _characterUse is kept, and
// with several the first one counts.
void Relic::InitValue(typeRelic type) {
  const int id = static_cast<int>(type);
  const auto& owners = Design()._FileVellora_Relic._SheetReview;
  const auto* owner = std::ranges::find(owners, id, &design::RelicOwnerRow::relic_id);
  if (owner != owners.end()) _characterUse = owner->character_id;
  if (id >= 0 && id < std::ssize(kRelicQuests)) _typeQuest = kRelicQuests[id];
}

// Keeps the share of the quest already done: progress 50 with the goal raised from 100 to 150
// becomes 50 * 150 / 100 = 75. A second call would scale again, to 112.5, so call it once for each
// change of the goal. An old_value of 0 would divide by zero and leaves the progress alone.
void Relic::SyncNewValue(typeRelic type) {
  const auto& row = Design()._FileVellora_Relic._SheetRelics[static_cast<int>(type)];
  if (_currentValue > 0 && row.old_value != 0) _currentValue = _currentValue * row.value / row.old_value;
}

// Only ever adds slots, so one that the pet already has stays even if the design drops its skill.
// The test is >= 0 because skill 0 is a real one.
void Pets::SetSkill(int index) {
  const auto& row = Design()._FileVellora_Pets._SheetPets[index];
  _slot[0] |= row.skill_1 >= 0;
  _slot[1] |= row.skill_2 >= 0;
  _slot[2] |= row.skill_3 >= 0;
}

void SegmentEventPass::AddSegmentPase(ListRoad roads) { _listSegment.push_back(std::move(roads)); }

void SegmentEventPass::AddRoadPass(int index) {
  // Calling back() on an empty list is undefined, so this check has to come first.
  if (!HasData()) throw std::out_of_range("a road was passed before any segment");
  std::vector<int>& passed = _listSegment.back()._roadIndex;
  // A road counts once per segment, but the same index may appear again in a later segment.
  if (std::ranges::count(passed, index) == 0) passed.push_back(index);
}

void SegmentEventPass::RestAll() { _listSegment.clear(); }

// Does not grow the list: it must already have an entry for the area, or at() throws.
void WorldUnlock::SetUnlockArea(int i) { _unlockArea.at(i) = true; }

}  // namespace vellora::save
