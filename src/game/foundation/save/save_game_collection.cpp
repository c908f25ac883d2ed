// Choosing and unlocking characters, skins and pets, and asking about relics.
#include <algorithm>

#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/widgets/hud_weekly_save_off.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/social/user_info.h"

namespace vellora {
namespace {

using CharacterState = SaveGame::CharacterShop::enumCharacterShopState;
using SkinState = SaveGame::SkinCharacter::enumSkinState;
using PetState = SaveGame::Pets::enumPetState;

// Unlocking this character with skin 0 also sets `isLikeFB`; see the end of `SetUnlockCharacter`.
constexpr int kLikeRewardCharacter = 14;
constexpr double kCoinsAfterReset = 2000;

/// The first index from `begin` on whose entry passes the test, or -1.
int FindFrom(const auto& list, int begin, auto test) {
  // `std::ssize` is signed, so the comparison with `begin` holds for an empty list. `begin` must
  // not be negative, because `at` throws.
  for (int index = begin; index < std::ssize(list); ++index) {
    // `std::invoke` accepts a lambda, a free function or a member function such as
    // `&CharacterShop::IsOwned`.
    if (std::invoke(test, list.at(index))) return index;
  }
  return -1;
}

bool IsActiveRelic(const SaveGame::Relic& relic) { return relic._state == SaveGame::Relic::StateRelic::Relic_Active; }

void Unlock(SaveGame::SkinCharacter& skin) {
  // Only a locked skin changes, so a skin that is being worn keeps its `chossing` state.
  if (skin.state == SkinState::isLock) skin.state = SkinState::unLock;
}

bool IsOnSale(int character) {
  const HudController* hud = HudController::Instance;
  // The HUD or its sale panel may not exist yet, in which case no character counts as being on
  // sale.
  return hud && hud->_hudWeeklySaveOff && hud->_hudWeeklySaveOff->_charSaveOff == character;
}

void DismissPetsExcept(std::vector<SaveGame::Pets>& pets, int kept) {
  for (int index = 0; index < std::ssize(pets); ++index) {
    // With `kept` at -1 no index is spared, so a chosen pet anywhere in the list goes back to
    // merely owned.
    if (index != kept && pets[index]._state == PetState::chossing) pets[index]._state = PetState::bough;
  }
}

}  // namespace

int SaveGame::GetSkinCharacterPlaying(int index) const { return dataSaveDetail.listCharacterShop.at(index).indexSkin; }

// Both `at` calls come before the first write, so a bad character or skin index throws with the
// record unchanged. Ownership is not checked: the named character and skin end up chosen whatever
// state they were in, which `ResetProcess` uses to give back character 0.
void SaveGame::SetCharacterChoosing(int index, int skin) {
  CharacterShop& chosen = dataSaveDetail.listCharacterShop.at(index);
  SkinCharacter& worn = chosen.ListSkin.at(skin);
  // Clears the old choice on all owned characters first, including duplicates that a file may
  // hold. The new marks must come after this loop, or it would wipe them.
  for (CharacterShop& character : dataSaveDetail.listCharacterShop) {
    if (!character.IsOwned()) continue;
    character.state = CharacterState::bough;
    for (SkinCharacter& owned : character.ListSkin) {
      if (owned.state != SkinState::isLock) owned.state = SkinState::unLock;
    }
  }
  dataSaveDetail.currentCharacterChossing = _currentCharPlay = index;
  dataSaveDetail.currentCharacterSkin = chosen.indexSkin = skin;
  chosen.state = CharacterState::chossing;
  worn.state = SkinState::chossing;
}

// Rebuilds `_currentCharPlay` from the first character marked as chosen, and wears
// `currentCharacterSkin` on it. If none is marked, the derived index stays 0 and the record is
// left alone.
void SaveGame::ConfigCharacterPlaying() {
  _currentCharPlay = 0;
  const int chosen = FindFrom(dataSaveDetail.listCharacterShop, 0, [](const CharacterShop& character) {
    return character.state == CharacterState::chossing;
  });
  if (chosen >= 0) SetCharacterChoosing(chosen, dataSaveDetail.currentCharacterSkin);
}

// The requested skin counts only when the character is already owned. Calling this with skin 2 on
// a locked character opens skin 0; a second identical call then opens skin 2.
void SaveGame::SetUnlockCharacter(int index, int skin, bool hasEvent) {
  CharacterShop& character = dataSaveDetail.listCharacterShop.at(index);
  if (character.IsOwned()) {
    Unlock(character.ListSkin.at(skin));
  } else {
    character.state = CharacterState::bough;
    character.status = CharacterShop::enumCharacterStatus::c_New;
    character.indexSkin = 0;
    character.ListSkin.at(0).state = SkinState::unLock;
  }
  // The version ladder and the design sync pass false for `hasEvent`, so their unlocks do not mark
  // the weekly offer as bought.
  if (hasEvent && IsOnSale(index)) dataSaveDetail._weeklyEvent._bough = true;
  if (index == kLikeRewardCharacter && skin == 0) dataSaveDetail.isLikeFB = true;
}

void SaveGame::AddShardCharacter(int index, int numShard) {
  CharacterShop& character = dataSaveDetail.listCharacterShop.at(index);
  // Shards for an owned character are dropped. Reaching a shard goal unlocks nothing here; the
  // method only counts.
  if (!character.IsOwned()) character.currentShard += numShard;
}

int SaveGame::CountCharacterUnlock() const {
  return static_cast<int>(std::ranges::count_if(dataSaveDetail.listCharacterShop, &CharacterShop::IsOwned));
}

int SaveGame::GetIndexCharacterForm(int begin) const {
  // -1 from the search becomes 0, so a result of 0 means either character 0 or that nothing was
  // found.
  return std::max(FindFrom(dataSaveDetail.listCharacterShop, begin, &CharacterShop::IsOwned), 0);
}

void SaveGame::SetUnlockAllCharacter() {
  for (CharacterShop& character : dataSaveDetail.listCharacterShop) {
    // Owned characters are passed over whole, so skins still locked on them stay locked.
    if (character.IsOwned()) continue;
    character.state = CharacterState::bough;
    character.indexSkin = 0;
    std::ranges::for_each(character.ListSkin, Unlock);
  }
}

void SaveGame::SetPetChoosing(int index) {
  // Indexing with `at` first means a bad index throws before any other pet is dismissed.
  dataSaveDetail._listPet.at(index)._state = PetState::chossing;
  DismissPetsExcept(dataSaveDetail._listPet, index);
  dataSaveDetail.indexPetChossing = petIndexChoosing = index;
}

// The first pet marked as chosen wins and later ones go back to owned. With none marked, the
// derived index falls back to the first design row of type 0, or -1 if there is no such row; the
// record's own `indexPetChossing` is not touched.
void SaveGame::ConfigPetChoosingIndex() {
  petIndexChoosing =
      FindFrom(dataSaveDetail._listPet, 0, [](const Pets& pet) { return pet._state == PetState::chossing; });
  DismissPetsExcept(dataSaveDetail._listPet, petIndexChoosing);
  if (petIndexChoosing >= 0) return;
  petIndexChoosing = FindFrom(Design()._FileVellora_Pets._SheetPets._propertyDetail, 0,
                              [](const design::PetRow& pet) { return pet.type == 0; });
}

void SaveGame::SetUnlockAllPet() {
  for (Pets& pet : dataSaveDetail._listPet) {
    if (!pet.IsOwned()) pet._state = PetState::bough;
  }
}

float SaveGame::GetPercentRelicQuest(Relic::typeRelic type) const {
  const int index = static_cast<int>(type);
  const int goal = Design()._FileVellora_Relic._SheetRelics[index].value;
  // A relic without a goal shows no progress, and the division by zero is avoided.
  if (goal == 0) return 0;
  // With a goal of 200, a value of 50 gives 0.25, and 300 gives 1.5, which is cut to 1.
  return static_cast<float>(std::clamp(dataSaveDetail._listRelic.at(index)._currentValue / goal, 0.0, 1.0));
}

bool SaveGame::RelicIsActive(Relic::typeRelic type) const {
  return IsActiveRelic(dataSaveDetail._listRelic.at(static_cast<int>(type)));
}

int SaveGame::CountRelicActive() const {
  return static_cast<int>(std::ranges::count_if(dataSaveDetail._listRelic, IsActiveRelic));
}

int SaveGame::GetRelicActiveForm(int begin) const {
  return std::max(FindFrom(dataSaveDetail._listRelic, begin, IsActiveRelic), 0);
}

void SaveGame::UpdateUserDate(const UserInfo& user) {
  dataSaveDetail._Auth_ID = user._Auth_ID;
  dataSaveDetail._FB_ID = user._FB_ID;
  dataSaveDetail._User_Name = user._Name;
  dataSaveDetail._DataURL = user._DataURL;
  // The account's score can raise the local best but not lower it: 900 held against 700 from the
  // account stays 900. The identity fields above are simply replaced.
  dataSaveDetail.highScore = std::max(dataSaveDetail.highScore, user._Score);
}

// Recomputes the members that are derived from the record. Run it after replacing or rewriting the
// record, as `ResetProcess` does, or they go on describing the old one.
void SaveGame::ConfigForUtil() {
  ConfigCharacterPlaying();
  ConfigPetChoosingIndex();
  ConfigCurrentMultiScore();
  ConfigIndexOfStoreQuest15Min();
}

void SaveGame::ResetProcess() {
  DataSaveDetailNew& data = dataSaveDetail;
  data.highScore = data.bestDistance = 0;
  ++data.ActionPlay;
  data.currentCoin = kCoinsAfterReset;
  for (CharacterShop& character : data.listCharacterShop) {
    character.state = CharacterState::notBough;
    character.currentTrophy = 0;
  }
  // Must follow the loop above, which takes all characters away; this call then marks character 0
  // as chosen.
  SetCharacterChoosing(0, 0);
  data.currentQuestGroup = 0;
  data.questState.assign(kQuestsPerGroup, enumQuestState::Doing);
  data.StateTutorial = StateTutorial::Begin;
  // Reads `currentQuestGroup` to find a timed trophy quest, so the group has to be back at 0 by
  // now.
  ResetQuestVar();
  ConfigForUtil();

  TutorialControl::_this->IsTutorial = true;
  MainCharacter::_this->Respawn();
  SegmentManager::_this->Respawn(false);
}

}  // namespace vellora
