/*
 * Runs the page with the tournament and friend tabs. InitShop is the way in: signed out, it shows
 * the waiting panel, and OnFrame calls it again once the sign-in is done. Signed in, it brings the
 * player's score up to date, sorts the local list, builds the cards and then asks for fresh
 * friends. SwitchTag handles the tabs, where the old panel slides out at once and the new one
 * enters after a short delay.
 */
#include "game/services/friends/hud_top_run.h"

#include "engine/core/binder.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/device_specific.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/common/button_title.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/services/cloud/firebase_auth.h"
#include "game/services/cloud/firebase_data.h"
#include "game/services/friends/hud_friend_list.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/web/www_handler.h"

namespace vellora {
namespace {

constexpr int kOpenTitleSize = 24;
constexpr int kClosedTitleSize = 20;
constexpr float kEnterDelay = 0.2f;
constexpr float kEnterDistance = 200.0f;
constexpr float kLeaveDistance = 300.0f;
constexpr float kNotchedTabsY = -65.0f;

}  // namespace

Routine HudTopRun::DownloadAvatar(Ref<ui::Image> image, std::string address, float delay) {
  if (delay > 0.0f) co_await Seconds(delay);
  // Lives in the routine's own frame, which stays alive across the wait below, so the callback may
  // write to it by reference.
  WWWHandler::Result result{};
  Routine download =
      WWWHandler::LoadOthersImageAsync(address, image, [&result](WWWHandler::Result end) { result = end; });
  co_await download;
  const Sprite* fallback = GameManagerConrol::Instance ? GameManagerConrol::Instance->_defaultAvatarSprite : nullptr;
  // The image may have been destroyed during the download, so it is checked again here. Only an
  // answer that is not a picture gets the default avatar.
  if (result == WWWHandler::Result::NotAPicture && image && fallback) image->SetSprite(fallback);
}

void HudTopRun::Bind(Binder& bind) {
  bind.Child("tabs", _rectButton);
  // The tabs are stored by the value of their Tag, so the array's size and the enum's order must
  // agree. NONE has no place in it.
  bind.Child("tournamentTab", _listTag[static_cast<int>(Tag::Tournament)]);
  bind.Child("friendTab", _listTag[static_cast<int>(Tag::Friend)]);
  bind.Child("friends", _tagFriendList);
  bind.Child("tournament", _tagTournament);
  bind.Child("waiting", _loading);
  bind.Action("OnClickButtonFriend", &HudTopRun::OnClickButtonFriend);
  bind.Action("OnClickButtonTournament", &HudTopRun::OnClickButtonTournament);
}

void HudTopRun::OnCreated() { Instance = this; }

void HudTopRun::OnStarted() {
  InitShop();
  if (DeviceSpecific::IphoneX()) PlaceAt(*_rectButton, 0.0f, kNotchedTabsY);
}

// The sign-in that this page asks for ends while the page is waiting.
void HudTopRun::OnFrame() {
  if (_loading->IsActiveSelf() && Firebase_Auth::IsSignedIn()) InitShop();
}

void HudTopRun::InitIn() { SaveGame::Data()._isLoginFB ? InitShop() : HudController::Instance->InviteToSignIn(); }

void HudTopRun::InitShop() {
  const bool signedIn = Firebase_Auth::IsSignedIn();
  _loading->SetActive(!signedIn);
  if (signedIn) {
    UserInfo& me = SocialController::Instance->_myInfo;
    LocalFriendList& friends = *LocalFriendList::Instance;
    // The order matters: the new score goes into the list, the list is sorted, and only then are
    // the cards numbered from it.
    me._Score = SaveGame::Data().highScore;
    friends.UpdateMyScore(me);
    friends.SortTopScore();
    _tagFriendList->Init(friends._saveDetail._listFriend);
    Firebase_Data::Instance->GetFriend();
  }
  SwitchTag(Tag::Friend, false);
}

void HudTopRun::OnClickButtonFriend() {
  CharacterSoundPlay::_this->PlaySoundButton();
  SwitchTag(Tag::Friend, true);
}

void HudTopRun::OnClickButtonTournament() {
  CharacterSoundPlay::_this->PlaySoundButton();
  SwitchTag(Tag::Tournament, true);
}

Ref<Object> HudTopRun::PanelOf(Tag tag) const {
  // There is no panel for NONE, and callers dereference the result, so they have to rule it out
  // first.
  if (tag == Tag::NONE) return nullptr;
  return tag == Tag::Tournament ? _tagTournament : Ref(_tagFriendList->Owner());
}

void HudTopRun::SwitchTag(Tag tag, bool animate) {
  const Tag old = std::exchange(_tag, tag);
  // Follows from the tab being opened, not from the one just left: Tournament gives Friend, and
  // anything else gives NONE.
  _prevTag = tag == Tag::Tournament ? Tag::Friend : Tag::NONE;
  for (const Tag each : {Tag::Tournament, Tag::Friend}) {
    ButtonTitle& title = *_listTag.at(static_cast<int>(each));
    each == tag ? title.Enable(kOpenTitleSize) : title.Disable(kClosedTitleSize);
  }
  // A press on the open tab refreshes the titles but must not slide its panel out and in again.
  if (animate && tag == old) return;

  // An entrance still in its delay would otherwise bring in its panel after this switch.
  _entering.Stop();
  // Direction comes from the order of the enum. From Tournament to Friend is forward: the old
  // panel leaves towards 300 and the new one enters from -200. Going back, the signs are reversed.
  const bool forward = !animate || tag >= old;
  for (const Tag each : {Tag::Tournament, Tag::Friend}) {
    // When the old tab is NONE, no panel matches and both are simply hidden, so PanelOf is not
    // asked for a missing one.
    if (animate && each == old) {
      SlideOut(*PanelOf(each), forward ? kLeaveDistance : -kLeaveDistance);
    } else {
      PanelOf(each)->SetActive(false);
    }
  }
  // Without animation the tournament is put in place at once, while the friends still slide in
  // after the delay.
  if (tag == Tag::Tournament && !animate) {
    ShowAtRest(*_tagTournament);
  } else if (tag != Tag::NONE) {
    _entering = Start(Enter(tag, forward));
  }
}

Routine HudTopRun::Enter(Tag tag, bool forward) {
  co_await Seconds(kEnterDelay);
  SlideIn(*PanelOf(tag), forward ? -kEnterDistance : kEnterDistance);
}

}  // namespace vellora
