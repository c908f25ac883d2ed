/*
 * Merges two diverged saves three ways, applying to `into` the difference between `other` and
 * `base`. Amounts are added as differences, purchases only switch from locked to owned, and best
 * results take the larger value. Lists are matched by index, and `base` may be shorter than the
 * other two.
 */
#include "game/foundation/save/save_merge.h"

#include <algorithm>
#include <cstddef>

namespace vellora::save {
namespace {

template <class Number>
void AddChange(Number& into, Number other, Number base) {
  // With base 100, into 130 and other 80 the result is 110: the gain of 30 and the spending of 20
  // both survive.
  into = static_cast<Number>(into + (other - base));
}

// An unsigned difference would wrap round when `other` is below `base`, so a counter that fell
// there adds nothing. Being no template, this overload is preferred for std::uint64_t, the type of
// ActionPlay.
void AddChange(std::uint64_t& into, std::uint64_t other, std::uint64_t base) {
  if (other > base) into += other - base;
}

template <class T>
const T* At(const std::vector<T>& list, std::size_t index) {
  // Null stands for a row that `base` did not have; callers then count from 0 or take it as not
  // owned.
  return index < list.size() ? &list[index] : nullptr;
}

template <class Owned>
bool Gained(const Owned& other, const Owned* base) {
  return other.IsOwned() && !(base && base->IsOwned());
}

void MergeCharacters(std::vector<CharacterShop>& into, const std::vector<CharacterShop>& other,
                     const std::vector<CharacterShop>& base) {
  using CharacterState = CharacterShop::enumCharacterShopState;
  using SkinState = SkinCharacter::enumSkinState;
  // Rows beyond the shorter list are skipped, so `into` never grows here.
  for (std::size_t i = 0; i < std::min(into.size(), other.size()); ++i) {
    const CharacterShop* was = At(base, i);
    CharacterShop& character = into[i];
    // Only an unowned character is set to bough; an owned one keeps the state it has in `into`.
    if (Gained(other[i], was) && !character.IsOwned()) character.state = CharacterState::bough;
    AddChange(character.currentShard, other[i].currentShard, was ? was->currentShard : 0);
    for (std::size_t j = 0; j < std::min(character.ListSkin.size(), other[i].ListSkin.size()); ++j) {
      const SkinCharacter* wasSkin = was ? At(was->ListSkin, j) : nullptr;
      const bool bought =
          other[i].ListSkin[j].state != SkinState::isLock && !(wasSkin && wasSkin->state != SkinState::isLock);
      if (bought && character.ListSkin[j].state == SkinState::isLock) character.ListSkin[j].state = SkinState::unLock;
    }
  }
}

void MergePets(std::vector<Pets>& into, const std::vector<Pets>& other, const std::vector<Pets>& base) {
  for (std::size_t i = 0; i < std::min(into.size(), other.size()); ++i) {
    const Pets* was = At(base, i);
    if (Gained(other[i], was) && !into[i].IsOwned()) into[i]._state = Pets::enumPetState::bough;
    for (std::size_t slot = 0; slot < into[i]._slot.size(); ++slot) {
      // Slots are only turned on; one that went off in `other` leaves `into` as it is.
      if (other[i]._slot[slot] && !(was && was->_slot[slot])) into[i]._slot[slot] = true;
    }
  }
}

}  // namespace

void MergeChanges(DataSaveDetailNew& into, const DataSaveDetailNew& other, const DataSaveDetailNew& base) {
  AddChange(into.currentCoin, other.currentCoin, base.currentCoin);
  AddChange(into._star, other._star, base._star);
  AddChange(into._numHeadStart, other._numHeadStart, base._numHeadStart);
  AddChange(into._numDoubleScore, other._numDoubleScore, base._numDoubleScore);
  AddChange(into._numActiveCoin, other._numActiveCoin, base._numActiveCoin);
  AddChange(into._numTimeShift, other._numTimeShift, base._numTimeShift);
  AddChange(into.ActionPlay, other.ActionPlay, base.ActionPlay);
  AddChange(into._countRun, other._countRun, base._countRun);
  AddChange(into._countPlay, other._countPlay, base._countPlay);
  // A best value is no sum, so `base` plays no part: 500 and 700 give 700.
  into.highScore = std::max(into.highScore, other.highScore);
  into.bestDistance = std::max(into.bestDistance, other.bestDistance);

  for (std::size_t i = 0; i < std::min(into._listPowerUp.size(), other._listPowerUp.size()); ++i) {
    const PowerUp* was = At(base._listPowerUp, i);
    AddChange(into._listPowerUp[i]._level, other._listPowerUp[i]._level, was ? was->_level : 0);
  }
  MergeCharacters(into.listCharacterShop, other.listCharacterShop, base.listCharacterShop);
  MergePets(into._listPet, other._listPet, base._listPet);
  for (std::size_t i = 0; i < std::min(into._listWorld.size(), other._listWorld.size()); ++i) {
    const WorldUnlock* was = At(base._listWorld, i);
    if (other._listWorld[i]._unlock && !(was && was->_unlock)) into._listWorld[i]._unlock = true;
  }
}

}  // namespace vellora::save
