/*
 * Draws one cell of a strip and finds cells by the index they stand for. Init ties a cell to its
 * character or pet and its click; the other setters change only how it looks.
 */
#include "game/shops/common/avatar_interface.h"

#include "engine/core/binder.h"
#include "engine/ui/widgets.h"

namespace vellora {

void AvatarInterface::Bind(Binder& bind) {
  bind.Child("avatar", _img);
  bind.Child("lock", _lock);
  bind.Child("shards", fillprocess);
  bind.Child("shardBar", fillShardImg);
  bind.Child("shardCount", txtShard);
  bind.Child("cursor", cursor);
  bind.Child("ready", readyImg);
  bind.Child("new", newImg);
}

// Returns the first match: for cells with the indexes 4, 7 and 2, index 7 gives position 1 and
// index 5 gives -1.
int AvatarInterface::PositionIn(const std::vector<Ref<AvatarInterface>>& cells, int index) {
  const auto found = std::ranges::find(cells, index, [](const auto& cell) { return cell->_index; });
  return found == cells.end() ? -1 : found - cells.begin();
}

void AvatarInterface::Init(int index, const std::string& name, std::function<void()> onClick) {
  _index = index;
  Owner().SetName(name);
  Owner().Require<ui::Button>().onClick.Connect(this, std::move(onClick));
}

void AvatarInterface::SetAvatar(const Sprite* sprite) { _img->SetSprite(sprite); }

// A cell that is not owned shows the lock and a grey picture.
void AvatarInterface::SetOwned(bool owned) {
  _lock->SetActive(!owned);
  _img->SetGrey(!owned);
}

// Only ever turns the shard bar on; hiding it is left to users of the public fillprocess.
void AvatarInterface::ShowShards(const std::string& count, float progress) {
  fillprocess->SetActive(true);
  txtShard->SetText(count);
  fillShardImg->SetFill(progress);
}

}  // namespace vellora
