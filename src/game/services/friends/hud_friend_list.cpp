/*
 * Rebuilds the column of friend cards from a list of users. Init clears the old cards and passes
 * each user who is not a local rival to AddFriend, which numbers the card and starts its avatar
 * download. Ranks follow the order of the input, so the caller sorts it first.
 */
#include "game/services/friends/hud_friend_list.h"

#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/text.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/util/device_specific.h"
#include "game/services/friends/friend_interface.h"
#include "game/services/friends/hud_top_run.h"

namespace vellora {
namespace {

// At exactly five cards the view is full: there is nothing to scroll and no vacancy to show.
constexpr std::size_t kCardsInView = 5;
constexpr std::size_t kMaxNameLength = 9;
constexpr float kNotchedScale = 0.9f;

}  // namespace

void HudFriendList::Bind(Binder& bind) {
  bind.Child("scroll", _scrollRect);
  bind.Child("cards", _content);
  bind.Child("vacancies", _vacancies);
  bind.RequiredField("card", _friendItem);
}

void HudFriendList::Init(const std::vector<UserInfo>& users) {
  // AddFriend takes its rank from this counter, so it starts again at 1 with each new list.
  countRank = 1;
  _content->DestroyChildren();
  _listFriend.clear();
  for (const UserInfo& user : users) {
    if (!user._localFriend) AddFriend(user);
  }
  _scrollRect->SetOffset(0.0f);
  _scrollRect->SetEnabled(_listFriend.size() > kCardsInView);
  _vacancies->SetActive(_listFriend.size() < kCardsInView);
}

void HudFriendList::AddFriend(const UserInfo& user) {
  auto& card = Templates::Spawn<FriendInterface>(_friendItem, _content);
  if (DeviceSpecific::IphoneX()) card.Owner().SetLocalScale(kNotchedScale);
  card.Show(user, countRank++);
  // The random delay spreads the downloads out instead of starting them all at once. HudTopRun
  // runs the routine, so its Instance must be set before a card is added.
  HudTopRun::Instance->Start(HudTopRun::DownloadAvatar(card._avatar, user._AvatarURL, Random::Value()));
  _listFriend.push_back(card);
}

std::string HudFriendList::TrimName(const std::string& name) {
  const std::u32string characters = DecodeUtf8(name);
  // Counts characters, not bytes. A name of nine stays whole; one of ten becomes its first nine
  // and three dots.
  return characters.size() > kMaxNameLength ? EncodeUtf8(characters.substr(0, kMaxNameLength)) + "..." : name;
}

}  // namespace vellora
