/*
 * Runs the sign-in as one routine that moves through the social network, the cloud account, the
 * player's cloud record and the save sync. Each stage starts a request, then waits until it is
 * answered, its time runs out or the player gives up, which is told by stateLogin falling to
 * kIdle. Other components carry out the requests and hold their results; this one keeps the step,
 * the timer and the player's own record, _myInfo. The code also maintains the global top list.
 */
#include "game/services/social/social_controller.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/ui/text.h"
#include "game/foundation/save/save_game.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/loading/loading_mini.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/cloud/firebase_auth.h"
#include "game/services/cloud/firebase_data.h"
#include "game/services/cloud/firebase_storage.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/kept_instance.h"
#include "game/services/social/by_score.h"
#include "game/services/social/fb_controller.h"

namespace vellora {
namespace {

using StateLogin = SocialController::StateLogin;

// The values of `stateLogin`.
enum Step {
  // Must stay 0: Abandoned() takes zero or less as given up, so a running step needs a positive
  // value.
  kIdle,
  kStart,
  kAwaitSocial,
  kStartCloud,
  kAwaitCloud,
  kAwaitRecord,
  kNoRecord,
  kHasRecord,
  kStartSync,
  kAwaitSync
};

// Each stage has its own limit. Without covered time, the waits add up to about 0.5 + 10 + 30 + 5
// + 10 = 55.5 seconds at worst.
constexpr float kOverlaySeconds = 0.5f;
constexpr float kSocialSeconds = 10.0f;
constexpr float kCloudSignInSeconds = 30.0f;
constexpr float kRecordSeconds = 5.0f;
constexpr float kSyncSeconds = 10.0f;

constexpr const char* kNoAnswer = "The server did not answer. Try again later.";
constexpr const char* kNoAccounts = "The accounts cannot be reached. Try again later.";

// ERROR and CANCEL are answers as well, so callers still have to test for COMPLETE.
bool HasAnswered(StateLogin state) { return state != StateLogin::NONE && state != StateLogin::LOGIN; }

bool CloudCopyIsNewer() { return Firebase_Storage::Instance->resultSyn == SaveGame::SynResult::ServerIsNew; }

void RecordFirstSignIn() {
  auto& save = SaveGame::Data();
  if (std::exchange(save._isLoginFB, true)) return;
  // Moves the reward state from 0 to 1 only, so a state that has already gone further is not set
  // back.
  if (save._stateRewardLogin == 0) save._stateRewardLogin = 1;
}

}  // namespace

void SocialController::OnCreated() { PublishOrDestroy(Instance, *this); }

void SocialController::LoginFacebook() {
  _isProcessing = true;
  FBController::Instance->Initialize();
}

void SocialController::LoginFriebase() {
  Firebase_Analytics::Analytics_Firebase_Authentication("Firebase_Init");
  if (LoadingMini::Instance) LoadingMini::Instance->_text->SetText("Login Server");
  // Needs the token that FBController stores with the profile. The result is logged even when this
  // component is gone by then.
  Firebase_Auth::Instance->SignIn_Facebook(FBController::Instance->Access_Token, [self = Ref(this)](bool signedIn) {
    if (signedIn && self) self->AdoptCloudIdentity();
    Firebase_Analytics::Analytics_Firebase_Authentication(signedIn ? "Firebase_LoginSucess" : "Firebase_LoginFailed");
  });
}

void SocialController::AdoptCloudIdentity() {
  _myInfo._Auth_ID = Firebase_Auth::Instance->GetAuthID();
  _myInfo._localFriend = false;
  // A late answer may fall between two gameplay scenes, when neither of these exists.
  if (SaveGame::_this) {
    auto& save = SaveGame::Data();
    save._Auth_ID = _myInfo._Auth_ID;
    save._FB_ID = _myInfo._FB_ID;
    save._User_Name = _myInfo._Name;
    // Only raises the score: with 150 held, a saved high score of 120 changes nothing.
    _myInfo.UpdateScore(save.highScore);
  }
  if (LocalFriendList::Instance) LocalFriendList::Instance->UpdateMyID(_myInfo);
}

void SocialController::StartLoginInGame() {
  if (stateLogin != kIdle) return;
  // Set before the routine starts, so that a second call is turned away by the test above.
  stateLogin = kStart;
  Start(ProcessLoginFBInGame());
}

Routine SocialController::ProcessLoginFBInGame() {
  LoadingMini::Instance->SetInLoading();
  // The back key gives up the wait; an answer that comes later still updates the services.
  LoadingMini::Instance->OfferCancel([self = Ref(this)] {
    if (self) self->stateLogin = kIdle;
  });
  co_await Seconds(kOverlaySeconds);
  if (!Abandoned()) co_await SignInChain();
  // Both outcomes must be read before stateLogin returns to kIdle, which makes Abandoned() true
  // and would hide them. A player who cancelled gets no message.
  const bool ranOut = !Abandoned() && CheckTimeOut();
  const bool unreachable = !Abandoned() && FBController::Instance->_stateLogin == StateLogin::ERROR;

  stateLogin = kIdle;
  _isProcessing = false;
  LoadingMini& overlay = *LoadingMini::Instance;
  overlay.WithdrawCancel();
  if (ranOut) {
    overlay.Notify(kNoAnswer);
  } else if (unreachable) {
    overlay.Notify(kNoAccounts);
  }
  // After a reload, it is the new scene that takes the overlay away.
  if (!CloudCopyIsNewer()) overlay.SetOutLoading();
}

Routine SocialController::SignInChain() {
  // References, not copies: the waits below have to see the states change.
  const StateLogin& social = FBController::Instance->_stateLogin;
  const StateLogin& cloud = Firebase_Auth::Instance->_stateLogin;
  Firebase_Data& database = *Firebase_Data::Instance;

  // Paused while the network's own screens are up, where the player takes the time they need.
  StarCheckTimeOut(kSocialSeconds);
  // Initialize replaces an old ERROR or CANCEL with LOGIN, so the wait does not take the last
  // attempt's result for an answer. An earlier COMPLETE stays and ends the wait at once.
  LoginFacebook();
  stateLogin = kAwaitSocial;
  co_await Until([&] { return HasAnswered(social) || CheckTimeOut() || Abandoned(); });
  if (Abandoned() || social != StateLogin::COMPLETE) co_return;
  RecordFirstSignIn();

  StarCheckTimeOut(kCloudSignInSeconds);
  LoginFriebase();
  stateLogin = kAwaitCloud;
  co_await Until([&] { return HasAnswered(cloud) || CheckTimeOut() || Abandoned(); });
  if (Abandoned()) co_return;
  // Logs the timeout alone; a refused sign-in is logged by the callback in LoginFriebase.
  if (!HasAnswered(cloud)) Firebase_Analytics::Analytics_Firebase_Authentication("Firebase_TimeOut");
  if (cloud != StateLogin::COMPLETE) co_return;

  StarCheckTimeOut(kRecordSeconds);
  database.CheckCreateUser(_myInfo);
  database.GetFriend();
  stateLogin = kAwaitRecord;
  co_await Until([&] { return database.HasOwnRecordAnswered() || CheckTimeOut() || Abandoned(); });
  if (Abandoned()) co_return;
  if (database.HasOwnRecordAnswered()) {
    co_await SyncSave();
  } else {
    Firebase_Analytics::Analytics_Firebase_Database_GetME("Time_Out");
  }
}

Routine SocialController::SyncSave() {
  Firebase_Storage& storage = *Firebase_Storage::Instance;
  storage.CreateReference();
  StarCheckTimeOut(kSyncSeconds);
  storage.SyncDataSave();
  stateLogin = kAwaitSync;
  co_await Until([&] { return storage._syncComplete || CheckTimeOut() || Abandoned(); });
  // Tests the sync itself rather than the timer, so one that finished just as time ran out still
  // counts.
  if (!storage._syncComplete) {
    storage.AbandonSync();
  } else if (CloudCopyIsNewer()) {
    HudManager::_this->ReloadFormIClound();
  }
}

void SocialController::StarCheckTimeOut(float seconds) {
  _timeOut = Clock::Now();
  _outTime = seconds;
}

// The limit itself is not yet a timeout; the time passed must exceed it.
bool SocialController::CheckTimeOut() const { return !_covered && (Clock::Now() - _timeOut).TotalSeconds() > _outTime; }

void SocialController::SetCovered(bool covered) {
  _covered = covered;
  // Restarts the full limit on covering and on return. If the screen is covered 8 seconds into a
  // limit of 10, the player has 10 seconds again afterwards.
  StarCheckTimeOut(_outTime);
}

// Keeps one entry for each _FB_ID and replaces a known one whole. New entries go to the end, so
// SortTopGlobal has to run after the additions.
void SocialController::AddTopGlobal(const UserInfo& user) {
  const auto known = std::ranges::find(_topGlobal, user._FB_ID, &UserInfo::_FB_ID);
  if (known == _topGlobal.end()) {
    _topGlobal.push_back(user);
  } else {
    *known = user;
  }
}

void SocialController::SortTopGlobal() { SortByScore(_topGlobal); }

}  // namespace vellora
