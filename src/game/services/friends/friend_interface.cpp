/*
 * Fills a leaderboard card from a user and a rank. The markup supplies a row of looks for each of
 * the first ranks and a last row for the rest, and Bind gathers them in order; Show then picks one
 * by rank.
 */
#include "game/services/friends/friend_interface.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/friends/hud_friend_list.h"

namespace vellora {
namespace {

void Decorate(ui::Image& image, const std::string& sprite) {
  // A look without a sprite hides the image, so a card shown again with a lower rank does not keep
  // its old badge.
  image.SetActive(!sprite.empty());
  if (sprite.empty()) return;
  image.SetSprite(sprite);
  // The native size comes from the sprite, so the sprite has to be set first.
  image.SetNativeSize();
}

}  // namespace

void FriendInterface::Bind(Binder& bind) {
  bind.Child("avatar", _avatar);
  bind.Child("leftLaurel", _left);
  bind.Child("rightLaurel", _right);
  bind.Child("badge", _imgRank);
  bind.Child("player", _name);
  bind.Child("score", _score);
  bind.Child("rank", _rank);
  bind.Rows("Honour", [this](MarkupReader& row) {
    Honour& honour = _honours.emplace_back();
    row.Field("laurel", honour.laurel);
    row.Field("badge", honour.badge);
    row.Field("colour", honour.colour);
  });
}

void FriendInterface::Show(const UserInfo& user, int rank) {
  // With four rows, rank 2 takes index 1 and rank 9 takes index 3, the last. A rank of 0 or an
  // empty list makes the unsigned index wrap round, and at() throws.
  const Honour& honour = _honours.at(std::min<std::size_t>(rank, _honours.size()) - 1);
  Decorate(*_left, honour.laurel);
  Decorate(*_right, honour.laurel);
  Decorate(*_imgRank, honour.badge);
  _rank->SetText(std::to_string(rank));
  _name->SetText(HudFriendList::TrimName(user._Name));
  _score->SetText(FormatN0(user._Score));
  _name->SetTint(honour.colour);
  _score->SetTint(honour.colour);
}

}  // namespace vellora
