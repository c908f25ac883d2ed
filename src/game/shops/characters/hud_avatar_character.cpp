/*
 * Keeps one cell for each listed character and sorts the cells into an owned and a locked group.
 * InitListAvatarNew makes the cells, SortListAvatar orders the list, and ReloadListAvatar carries
 * that order and the save's state over to the screen. The list and the screen are separate orders,
 * so a sort shows only after a reload. Cells are found by character through PositionOf, because
 * positions change with each sort.
 */
#include "game/shops/characters/hud_avatar_character.h"

#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/run/runner/main_character.h"
#include "game/shops/characters/character_facts.h"
#include "game/shops/characters/hud_zezeza.h"
#include "game/shops/common/avatar_interface.h"

namespace vellora {
namespace {

constexpr int kCellsInARow = 3;
constexpr float kScrollSeconds = 0.5f;

}  // namespace

void HudAvatarCharacter::Bind(Binder& bind) {
  bind.RequiredField("cellTemplate", _avatar);
  bind.Sibling(_scrollRect);
  bind.Child("owned", _rectReadyUse);
  bind.Child("locked", _rectNotAvaille);
  bind.Child("lockedHeader", _headerNotAvaille);
}

const Sprite* HudAvatarCharacter::SetSpriteAvatar(int character, int skin, const std::string& atlas) {
  return ui::Image::FindSprite(atlas + '/' + MainCharacter::GetNameAvatar(character, skin));
}

// Not a pure question: when there are enough shards, the held count is set to exactly the needed
// one. With 60 held and 50 needed, 50 remain.
bool HudAvatarCharacter::isReadyToUnlock(int character) {
  const CharacterFacts facts(character);
  if (facts.ShardsMissing() > 0) return false;
  facts.Record().currentShard = facts.ShardsNeeded();
  return true;
}

std::string HudAvatarCharacter::getProcessStr(int character) {
  const CharacterFacts facts(character);
  return fmt::format("{}/{}", facts.ShardsHeld(), facts.ShardsNeeded());
}

float HudAvatarCharacter::getProcessFloat(int character) { return CharacterFacts(character).ShardProgress(); }

int HudAvatarCharacter::CharacterAt(int position) const { return _listAvatar.at(position)->_index; }

int HudAvatarCharacter::PositionOf(int character) const { return AvatarInterface::PositionIn(_listAvatar, character); }

// Can be called repeatedly, since characters that have a cell are skipped. A hidden character gets
// its cell on the first call after it is won.
void HudAvatarCharacter::InitListAvatarNew() {
  for (int character = 0; character < std::ssize(SaveGame::Data().listCharacterShop); ++character) {
    if (CharacterFacts(character).IsListed() && PositionOf(character) < 0) AddCell(character);
  }
}

void HudAvatarCharacter::AddCell(int character) {
  const CharacterFacts facts(character);
  // New cells start in the locked group, owned or not; ReloadListAvatar moves them to the right
  // one.
  auto& cell = Templates::Spawn<AvatarInterface>(_avatar, _rectNotAvaille);
  // The click captures the character's number, not its position, so it stays right after sorting.
  cell.Init(character, facts.Name(), [character] { HudZezeza::Instance->OnClickAvatar(character); });
  cell.SetAvatar(HudZezeza::SetSpriteAvatar(character, facts.Record().indexSkin));
  _listAvatar.push_back(cell);
}

// The groups show this order reversed, so equals go by falling number to come out by rising number.
void HudAvatarCharacter::SortListAvatar() {
  std::ranges::sort(_listAvatar, {}, [](const Ref<AvatarInterface>& cell) {
    // For characters 2 and 5 with equal state and progress, the keys -2 and -5 put 5 first in the
    // list and so 2 first on screen.
    return std::tuple(CharacterFacts(cell->_index).Record().state, getProcessFloat(cell->_index), -cell->_index);
  });
}

void HudAvatarCharacter::ReloadListAvatar() {
  for (const Ref<AvatarInterface>& cell : _listAvatar) {
    const int character = cell->_index;
    const bool owned = CharacterFacts(character).IsOwned();
    // The owned test comes first so that isReadyToUnlock does not alter the shards of an owned
    // character.
    const bool ready = !owned && isReadyToUnlock(character);
    cell->Owner().SetParent(owned ? _rectReadyUse : _rectNotAvaille, false);
    // Moving each cell to the front is what reverses the list. It must follow SetParent, as the
    // place counts within the new group.
    cell->Owner().MoveToFirst();
    cell->newImg->SetActive(owned && character == SaveGame::Data()._newCharIndex);
    cell->readyImg->SetActive(ready);
    cell->fillprocess->SetActive(false);
    // Only ever raised here; a reload without ready characters does not clear it.
    if (ready) SaveGame::Data()._notifyZezeza = true;
    if (!owned && !ready) cell->ShowShards(getProcessStr(character), getProcessFloat(character));
  }
  _headerNotAvaille->SetActive(_rectNotAvaille->ChildCount() > 0);
}

// A character without a cell has position -1: no avatar changes and no cell gets the cursor.
void HudAvatarCharacter::ChangeAvatarCharacterChoosing(int character, int skin, bool first) {
  const int position = PositionOf(character);
  if (position >= 0) _listAvatar[position]->SetAvatar(HudZezeza::SetSpriteAvatar(character, skin));
  SetCursor(position, first);
  for (const Ref<AvatarInterface>& cell : _listAvatar) cell->SetOwned(CharacterFacts(cell->_index).IsOwned());
}

void HudAvatarCharacter::SetCursor(int position, bool isFirst) {
  int sibling = 0;
  for (int i = 0; i < std::ssize(_listAvatar); ++i) {
    _listAvatar[i]->cursor->SetActive(i == position);
    // Read before the sort below, after which position may point at another cell. The sort leaves
    // the objects on screen where they are, so this index still holds for scrolling.
    if (i == position) sibling = _listAvatar[i]->Owner().SiblingIndex();
  }
  if (!isFirst) return;
  SortListAvatar();
  ScrollTo(sibling);
}

// Runs up from the very end, which shows at a glance how many characters there are.
void HudAvatarCharacter::ScrollTo(int sibling) {
  // Whole division: 10 cells give 3, and sibling 4 is in row 1, so the goal is 1/3. Fewer than 3
  // cells give 0 rows, and the goal is then 0 to avoid dividing by it.
  const int rows = _listAvatar.size() / kCellsInARow;
  const int row = sibling / kCellsInARow;
  const float goal = rows > 0 ? static_cast<float>(row) / static_cast<float>(rows) : 0;
  // An earlier scroll is ended first, or two tweens would set the progress in turn.
  _scrolling.Kill();
  _scrolling = Tween::Value(this, 1, goal, kScrollSeconds, [this](float progress) {
                 _scrollRect->SetProgress(progress);
               }).Ease(Ease::Linear);
}

}  // namespace vellora
