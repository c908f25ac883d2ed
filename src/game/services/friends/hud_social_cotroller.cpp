/*
 * Shows either an invitation to sign in or a strip of friends, and slides the whole panel in and
 * out. OnStarted leaves it hidden and clear; InitSocial chooses between the two parts by network
 * and login, while SetIn and SetOut animate position and opacity together. The flag _isUdpate is
 * raised once the panel is in place and lowered when it starts to leave.
 */
#include "game/services/friends/hud_social_cotroller.h"

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/services/friends/hud_friend_list.h"
#include "game/services/web/www_handler.h"
#include "platform/services.h"

namespace vellora {
namespace {

constexpr float kSeconds = 0.35f;
constexpr float kRestY = -36.0f;
constexpr float kLift = 100.0f;
constexpr std::size_t kCardsInView = 4;

}  // namespace

void HudSocialCotroller::Bind(Binder& bind) {
  bind.Sibling(_group);
  bind.Child("invitation", _rectLogin);
  bind.Child("scroll", _rectFriend);
  bind.Child("cards", _content);
}

void HudSocialCotroller::OnCreated() { Instance = this; }

void HudSocialCotroller::OnStarted() {
  _group->SetAlpha(0.0f);
  SetActive(false);
}

void HudSocialCotroller::InitSocial() {
  const bool online = platform::HasNetwork();
  const bool linked = SaveGame::Data()._isLoginFB;
  // Offline, both parts are hidden, whatever the login.
  _rectLogin->SetActive(online && !linked);
  _rectFriend->SetActive(online && linked);
  if (online && linked) _isUdpate = true;
  if (online && !linked) _group->SetAlpha(1.0f);
  _listFriend.clear();
}

void HudSocialCotroller::InitFriendList() {
  SetActive(true);
  // Only the first call fades the panel in; later calls leave its opacity alone.
  if (std::exchange(_firstInit, false)) Tween::Fade(_group, 1.0f, kSeconds);
  _content->DestroyChildren();
  _listFriend.clear();
  _rectFriend->SetEnabled(_listFriend.size() > kCardsInView);
}

void HudSocialCotroller::SetIn() {
  if (!SaveGame::Data().IsTutorialComplete()) return;
  SetActive(true);
  // The panel starts kLift above where it stands and then moves to kRestY. From rest at -36 it
  // jumps to 64 and slides back to -36.
  Owner().SetLocalY(Owner().LocalPosition().y + kLift);
  _group->SetAlpha(0.0f);
  Tween::LocalMoveY(this, kRestY, kSeconds);
  Tween::Fade(_group, 1.0f, kSeconds).OnComplete([this] { _isUdpate = true; });
}

void HudSocialCotroller::SetOut() {
  if (!IsActiveSelf()) return;
  // Lowered before the animation and not after it, so the panel does not count as in place while
  // it leaves.
  _isUdpate = false;
  Tween::LocalMoveY(this, Owner().LocalPosition().y + kLift, kSeconds);
  Tween::Fade(_group, 0.0f, kSeconds);
}

std::string HudSocialCotroller::TrimName(const std::string& name) { return HudFriendList::TrimName(name); }

// The image and the address are taken by value because the routine outlives the call: references
// could dangle after the first wait.
Routine HudSocialCotroller::DownloadAvatar(Ref<ui::Image> image, std::string address, float delay) {
  co_await Seconds(delay);
  Routine download = WWWHandler::LoadOthersImageAsync(address, image);
  co_await download;
}

float HudSocialCotroller::GetWorldCornersWidth(const ui::Rect& panel) { return panel.ScreenBox().Size().x; }

}  // namespace vellora
