/*
 * Shows the player's card beside that of a friend and moves on by itself after five seconds.
 * Default fills both cards and starts the ring, whose end calls OnButtonOut just as the button
 * does. Sharing stops that countdown, so the panel then stays until the player leaves it. Both
 * people must be in the friends list, which HasBothEntries can tell beforehand.
 */
#include "game/screens/game_over/hud_friend_challenge.h"

#include <utility>

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/io/files.h"
#include "engine/io/links.h"
#include "engine/render/bitmap.h"
#include "engine/render/display.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/run/runner/main_character.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/services/friends/friend_interface.h"
#include "game/services/friends/hud_top_run.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/social/user_info.h"

namespace vellora {
namespace {

constexpr float kFade = 0.5f;
constexpr float kStaySeconds = 5;

}  // namespace

void HudFriendChallenge::Bind(Binder& bind) {
  bind.Child("myCard", _my);
  bind.Child("friendCard", _friend);
  bind.Child("shareRing", _shareCooldown);
  bind.Action("OnButtonShare", &HudFriendChallenge::OnButtonShare);
  bind.Action("OnButtonOut", &HudFriendChallenge::OnButtonOut);
}

bool HudFriendChallenge::HasBothEntries() {
  const LocalFriendList& friends = *LocalFriendList::Instance;
  return friends.GetCurrentRank(SaveGame::Data()._Auth_ID) >= 0 &&
         friends.GetCurrentRank(HudController::Instance->_friendID) >= 0;
}

void HudFriendChallenge::Default() {
  // Sorting comes first, because FillCard uses the ranks as positions in the list.
  LocalFriendList::Instance->SortTopScore();
  FillCard(*_my, SaveGame::Data()._Auth_ID, MainCharacter::_this->_currentScore);
  FillCard(*_friend, HudController::Instance->_friendID, {});
  FadeIn(*this, kFade);
  // Default runs from Init as well as from OnStarted, so a countdown may already be going; without
  // this, two would run.
  _autoContinue.Kill();
  _shareCooldown->SetFill(1);
  _autoContinue = Tween::Fill(_shareCooldown, 0, kStaySeconds).Ease(Ease::Linear).OnComplete([this] { OnButtonOut(); });
}

// The score, if given, replaces the one in the list: the player's card shows the run just made,
// the friend's keeps the stored score. A missing person has a negative rank, for which at()
// throws.
void HudFriendChallenge::FillCard(FriendInterface& card, const std::string& authId, std::optional<double> score) {
  const LocalFriendList& friends = *LocalFriendList::Instance;
  // A copy, so the new score does not reach the list itself.
  UserInfo user = friends._saveDetail._listFriend.at(friends.GetCurrentRank(authId));
  user._Score = score.value_or(user._Score);
  // Ranks count from zero, so the first place is shown as 1.
  card.Show(user, friends.GetCurrentRankFriend(authId) + 1);
  Start(HudTopRun::DownloadAvatar(card._avatar, user._AvatarURL, 0));
}

void HudFriendChallenge::OnButtonShare() {
  _autoContinue.Kill();
  Start(Share());
}

Routine HudFriendChallenge::Share() {
  // The picture is taken once the frame has been drawn in full. If the capture fails, nothing is
  // shared.
  co_await EndOfFrame();
  const std::optional<Bitmap> picture = Display::Capture();
  if (!picture) co_return;
  const Files::Path file = Files::Persistent("capture.png");
  picture->SavePng(file);
  co_await NextFrame();
  if (Files::Exists(file)) Links::OpenFile(file);
}

void HudFriendChallenge::OnButtonOut() {
  // The countdown and the button can both arrive here; without the flag the next step of the game
  // over would be started twice.
  if (std::exchange(_isLeaving, true)) return;
  _autoContinue.Kill();
  // The callback captures nothing, so it does not need the panel to exist still.
  FadeOut(*this, kFade, [] {
    HudController::Instance->LoadFriendChallenge(0);
    HudManager::_this->CheckShowRelic();
  });
}

}  // namespace vellora
