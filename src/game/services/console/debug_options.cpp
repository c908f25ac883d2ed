/*
 * Holds the table of console options and the code behind each. A row ties a label to a member of
 * DebugOptions: an action to call, a number to edit or a switch to set. The members are applied to
 * an object, and Current keeps one for the whole program. The actions either write straight into
 * SaveGame::Data() or go through the static Instance or _this of a live component, so that
 * component has to exist before its option is used.
 */
#include "game/services/console/debug_options.h"

#include <iterator>

#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/run/pickups/item_config.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/services/cloud/firebase_data.h"
#include "game/services/console/dev_debug.h"
#include "platform/services.h"

namespace vellora {
namespace {

using D = DebugOptions;
using RelicState = SaveGame::Relic::StateRelic;

// An index from zero into listCharacterShop and into the shard sheet, so both need at least 38
// entries for UnlockIceMan.
constexpr int kIceMan = 37;
// Equal to kIceMan in value only. This one is the upper end of the range offered for RelicID.
constexpr int kLastRelic = 37;

// Nothing here sorts the table, so a new row must be put among its category and after the lower
// priorities to keep the order that Options() promises.
constexpr D::Option kOptions[] = {
    {"", 1, "Unlock special event", &D::UnLockSpecialEvent},
    {"", 2, "Unlock all character", &D::UnlockAllCharacter},
    {"", 2, "Reset special event", &D::ResetSpecialEvent},
    {"", 2, "AddChestRun", &D::AddChestRun},
    {"Relic", 1, "Unlock all Relic", &D::UnlockAllRelic},
    {"Relic", 2, "Lock all Relic", &D::LockAllRelic},
    {"Relic", 3, "RelicID", D::Number{&D::_relicId, {-1, kLastRelic}}},
    {"Relic", 3, "UnlockRelic", &D::UnlockRelic},
    {"Character", 3, "Unlock Ice Man", &D::UnlockIceMan},
    {"Firebase", 1, "Skip Tutorial", &D::Skiptutorial},
    {"Firebase", 3, "Get UserData", &D::GetUserData},
    {"Cheat Value", 1, "Add Coin", &D::AddCoin},
    {"Cheat Value", 1, "Add Star", &D::AddStar},
    {"test AdMob", 1, "Test Admob", &D::StartTestAds},
    {"Show rating popup", 1, "Popup", &D::ShowRatingPopup},
    {"dev", 0, "MainCameEnable", D::Switch{&D::_MainCameEnable, &D::MainCameEnable}},
    {"dev", 0, "ShadowCameEnable", D::Switch{&D::_ShadowCameEnable, &D::ShadowCameEnable}},
    {"dev", 0, "EmptyCameEnable", D::Switch{&D::_EmptyCameEnable, &D::EmptyCameEnable}},
};

// The save's list is read with at(), which throws for a bad index, but the sheet is read with
// plain brackets. The sheet therefore needs a row for each character in the save, in the same
// order.
void UnlockCharacter(int index) {
  SaveGame::CharacterShop& character = SaveGame::Data().listCharacterShop.at(index);
  character.state = SaveGame::CharacterShop::enumCharacterShopState::bough;
  character.currentShard = Design()._FileVellora_Character._SheetCharacter_shard[index].shard;
}

void SetAllRelics(RelicState state) {
  for (SaveGame::Relic& relic : SaveGame::Data()._listRelic) relic._state = state;
}

}  // namespace

// Built on the first call and kept until the program ends, so the relic number and the switches
// outlive a closed console.
DebugOptions& DebugOptions::Current() {
  static DebugOptions options;
  return options;
}

std::span<const DebugOptions::Option> DebugOptions::Options() { return kOptions; }

void DebugOptions::UnLockSpecialEvent() { SaveGame::Data()._countPlay = 10; }

void DebugOptions::UnlockAllCharacter() {
  for (int index = 0; index < std::ssize(SaveGame::Data().listCharacterShop); ++index) UnlockCharacter(index);
}

void DebugOptions::ResetSpecialEvent() {
  // The save's own event is overwritten with a default one, and the reference then points at it,
  // so the two states set next land in the save.
  SaveGame::SpecialEvent& event = SaveGame::Data()._specialEvent = {};
  event._state = event._stateFree = SaveGame::SpecialEvent::Status::CLOSE;
}

void DebugOptions::AddChestRun() {
  // Only the type is filled in; the other fields of the item keep their defaults.
  ItemDetail chest;
  chest._typeItem = TypeItem::_Chest;
  TrophyManager::_this->OnTakeTrophy(chest, 0);
}

void DebugOptions::UnlockAllRelic() { SetAllRelics(RelicState::Relic_Active); }

void DebugOptions::LockAllRelic() { SetAllRelics(RelicState::Relic_Lock); }

void DebugOptions::UnlockRelic() {
  auto& relics = SaveGame::Data()._listRelic;
  // The starting value of -1 does nothing, nor does a number past the end of the save's list. A
  // valid one gets Relic_Complete, whereas UnlockAllRelic gives Relic_Active.
  if (_relicId >= 0 && _relicId < std::ssize(relics)) relics[_relicId]._state = RelicState::Relic_Complete;
}

void DebugOptions::UnlockIceMan() { UnlockCharacter(kIceMan); }

void DebugOptions::GetUserData() { Firebase_Data::Instance->ReadOwnRecord(platform::Config().testUserId); }

void DebugOptions::Skiptutorial() { SaveGame::Data().StateTutorial = SaveGame::StateTutorial::Complete; }

void DebugOptions::AddCoin() {
  // The sum changes before the display is told to update, so the update finds the new value.
  SaveGame::Data().currentCoin += 10000;
  MainTopHud::Instance->UpdateCoin();
}

void DebugOptions::AddStar() {
  SaveGame::Data()._star += 1000;
  MainTopHud::Instance->UpdateCoin();
}

void DebugOptions::ShowRatingPopup() {
  HudController::Instance->InitDialog(Dialog::TypeDialog::Ratting, "LOVE VELLORA?",
                                      "Like the game?\nHow about giving us a rating",
                                      DialogInterface::BoxConfig::Large(), {}, true, true, "Later", "Submit");
}

// The assignment inside the call stores the value in the field that the table's Switch points to,
// so the console's tick and the camera agree.
void DebugOptions::MainCameEnable(bool enable) { DevDebug::Instance->MainCameEnable(_MainCameEnable = enable); }

void DebugOptions::ShadowCameEnable(bool enable) { DevDebug::Instance->ShadowCameEnable(_ShadowCameEnable = enable); }

void DebugOptions::EmptyCameEnable(bool enable) { DevDebug::Instance->EmptyCameEnable(_EmptyCameEnable = enable); }

}  // namespace vellora
