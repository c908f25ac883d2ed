// The loading machine of the gameplay scene. It runs one numbered state a frame; the numbers that have no work
// spread the load over frames, so that the bar keeps moving.
#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/render/camera.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/input/touch_control.h"
#include "game/run/pickups/coin_pool.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/run/road/high_jump_hint_pool.h"
#include "game/run/road/segment_manager.h"
#include "game/run/road/texture_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/cloud_config.h"
#include "game/run/scene/quality_manager.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/sound/sound_back_ground_manager.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/screens/loading/loading_control.h"
#include "game/screens/loading/loading_mini.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/cloud/firebase_auth.h"
#include "game/services/cloud/firebase_data.h"
#include "game/services/cloud/firebase_storage.h"
#include "game/services/friends/local_friend_list.h"
#include "game/services/game_services/google_service.h"
#include "game/services/social/fb_controller.h"
#include "game/services/social/social_controller.h"
#include "game/shops/relics/relic_hud_object.h"
#include "platform/services.h"

namespace vellora {
namespace {

using StateLogin = SocialController::StateLogin;

// From the online chain on, a state's number is also its percentage on the bar.
enum LoadingState {
  kBlankCamera = 1,
  kBeginOnline = 30,
  kAwaitSignIn = 35,
  kBeginSocialLogin = 40,
  kAwaitSocialLogin = 45,
  kBeginCloudSignIn = 50,
  kAwaitCloudSignIn = 55,
  kAwaitOwnRecord = 60,
  kLocateCloudSave = 65,
  kBeginCloudSave = 70,
  kAwaitCloudSave = 75,
  kEndOnline = 80,
  kNearlyDone = 98,
  kDone = 100,
};

constexpr float kSignInSeconds = 8;
constexpr float kAnswerSeconds = 10;
constexpr float kCloudSaveSeconds = 60;

void ReachPercent(int target) { LoadingControl::Instance->AddStatePercent(target, true); }

/// Raises the bar to the state's percentage, and gives the state.
int JumpTo(LoadingState state) {
  // The enum is unscoped, so one value passes as the percentage and comes back as the state for
  // the next frame; the numbers between are left out.
  ReachPercent(state);
  return state;
}

/// Raises the bar to the state's percentage, and walks there through the states between.
std::nullopt_t WalkTo(LoadingState state) {
  // The empty answer makes `WaitingLoadingUpdate` add 1, so the target is reached by counting. It
  // must lie ahead, with no working state between: from 80 to 98, the states 81 to 97 take 17 idle
  // frames.
  ReachPercent(state);
  return std::nullopt;
}

void ReportStep(int step) { Firebase_Analytics::Analytics_Init_Game_State(step); }
// This and `HasTimedOut` both go to the one `SocialController`, so a stage sets its own limit
// before it waits: 8 seconds at state 30, 10 at 40, 50 and 55, and 60 at 70.
void AllowSeconds(float seconds) { SocialController::Instance->StarCheckTimeOut(seconds); }
bool HasTimedOut() { return SocialController::Instance->CheckTimeOut(); }
bool HasFailed(StateLogin login) { return login == StateLogin::ERROR || login == StateLogin::CANCEL; }

/// The result outlives the scene, which is how the pass after a reload knows that it is the second.
bool CloudSaveWasNewer() { return Firebase_Storage::Instance->resultSyn == SaveGame::SynResult::ServerIsNew; }

// Runs at state 5, after state 2 has loaded the save whose `_dayLogin` is updated here.
void LoadPoolsAndLogin() {
  LocalFriendList::Instance->Load();
  CoinPool::_this->Init();
  TrophyManager::_this->Init();
  SaveGame::Data()._dayLogin.SetDayLogin();
}

void ChooseQuality() {
  QualityManager::instance->AutoDetectAndChangeQuality();
  MainCharacter::_this->UpdateShadow(SaveGame::Data()._isShadow);
}

struct SetUpStep {
  int state;
  int percent;
  // A plain function pointer: named functions fit, and so do lambdas that capture nothing, which
  // lets the table be `constexpr`.
  void (*work)();
};

// The save is loaded first because later entries read `SaveGame::Data()`. The percentages rise by
// one an entry, from 22 to 34, while the state numbers leave gaps that pass as idle frames, such
// as 11 to 15. An entry must not reuse a number of the `switch` in `RunState`, since the table is
// searched first and would hide that case.
constexpr SetUpStep kSetUp[] = {
    {2, 22, [] { SaveGame::_this->DataLoad(); }},
    {5, 23, LoadPoolsAndLogin},
    {8, 24, [] { SegmentManager::_this->LoadSegmentWorldConfig(TextureManager::Dori_Map, false); }},
    {10, 25, [] { HighJumpHintPool::_this->Init(); }},
    {16, 26, [] { SegmentManager::_this->Init(); }},
    {18, 27, [] { CameraControl::_this->Init(); }},
    {20, 28, [] { HudManager::_this->Init(); }},
    {22, 29, [] { HudController::Instance->Init(); }},
    {24, 30, [] { MainTopHud::Instance->Init(); }},
    {25, 31, [] { RelicHudObject::_this->Init(); }},
    {26, 32, [] { ReportStep(2); }},
    {28, 33, ChooseQuality},
    {29, 34, [] { GameManagerConrol::Instance->InitGame(); }},
};

}  // namespace

void GameManagerConrol::StartLoading() {
  _stateLoading = 0;
  LoadComplete = false;
}

void GameManagerConrol::WaitingLoadingUpdate() {
  // A state that throws is not tried again: it would only throw at every frame.
  Next next;
  Log::Guarded("loading", [&] { next = RunState(); });
  // `LoadComplete` holds the number at 100 once `FinishLoading` has set it. Until then an empty
  // `next` counts up, also after a throw: a failure in state 16 leads to 17.
  if (!LoadComplete) _stateLoading = next.value_or(_stateLoading + 1);
  // The number gets past 100 when `FinishLoading` throws before it sets `LoadComplete`: 100
  // becomes 101.
  if (_stateLoading > kDone) Application::Fail("the game could not be set up; its content may be damaged");
}

// An empty answer means the next number, and a value names the state for the next frame. A waiting
// state names itself.
GameManagerConrol::Next GameManagerConrol::RunState() {
  if (const auto* step = std::ranges::find(kSetUp, _stateLoading, &SetUpStep::state); step != std::end(kSetUp)) {
    ReachPercent(step->percent);
    step->work();
    return std::nullopt;
  }
  switch (_stateLoading) {
    case kBlankCamera:
      ReachPercent(21);
      // Keeps the mask for `FinishLoading` and sets it to 0, so this camera draws no layer while
      // the scene is set up. It has to run once a loading, as a second exchange would store the 0.
      cachedMaskcam = std::exchange(Camera::Main()->cullingMask, 0);
      break;
    case kBeginOnline:
      return BeginOnlineChain();
    case kAwaitSignIn:
      // `Next` is spelled out because `nullopt` and an enum value have no common type for the two
      // branches.
      return HasTimedOut() ? WalkTo(kBeginSocialLogin) : Next(kAwaitSignIn);
    case kBeginSocialLogin:
      return BeginSocialLogin();
    case kAwaitSocialLogin:
      return AwaitSocialLogin();
    case kBeginCloudSignIn:
      return BeginCloudSignIn();
    case kAwaitCloudSignIn:
      return AwaitCloudSignIn();
    case kAwaitOwnRecord:
      return AwaitOwnRecord();
    case kLocateCloudSave:
      // Comes before `SyncDataSave` at state 70, with the idle states 66 to 69 between.
      Firebase_Storage::Instance->CreateReference();
      return WalkTo(kBeginCloudSave);
    case kBeginCloudSave:
      AllowSeconds(kCloudSaveSeconds);
      Firebase_Storage::Instance->SyncDataSave();
      return WalkTo(kAwaitCloudSave);
    case kAwaitCloudSave:
      return AwaitCloudSave();
    case kEndOnline:
      return EndOnlineChain();
    case kNearlyDone:
      ReachPercent(99);
      // The camera mask is still 0 here; state 99 idles, and 100 restores it.
      HudController::Instance->RehearseRun();
      break;
    case kDone:
      FinishLoading();
      break;
    default:
      break;  // The numbers between the states are passed through a frame each.
  }
  return std::nullopt;
}

// Runs at state 29, when the earlier table entries have loaded the save and called `Init` on the
// segments, the camera and the HUD objects.
void GameManagerConrol::InitGame() {
  const SaveGame::DataSaveDetailNew& data = SaveGame::Data();
  GameDesignParam::Instance->LoadDefalutValue();

  const int world = SaveGame::_this->GetCurrentWorldPlay();
  // State 8 called the same loader with `Dori_Map` and false; this call takes the world from the
  // save and passes true.
  SegmentManager::_this->LoadSegmentWorldConfig(world, true);
  CloudConfig::Instance->SwitchMap(world);
  TutorialControl::_this->IsTutorial = !data.IsTutorialComplete();
  MainCharacter::_this->Init();
  CameraControl::_this->BeginRotate();
  MainTopHud::Instance->UpdateCoinScoreStar();

  SoundBackGroundManager::_this->SetMusicStatus(data.isMusicOn);
  CharacterSoundPlay::_this->SetSoundStatus(data.isSoundOn);
  SoundBackGroundManager::_this->SetBackgroundMusicMainMenu();

  TouchControl::_this->SetTouchControlCanTouch(true);
  InitTimePromo();
  HudController::Instance->InitMidHud();
  using enum MainCharacter::enumCharacterTypeControl;
  // A finished tutorial gives `ControlType1`, an unfinished one `ControlType3`; it is the same
  // test that sets `IsTutorial` above.
  MainCharacter::_this->OnSwitchControlType(data.IsTutorialComplete() ? ControlType1 : ControlType3);
}

GameManagerConrol::Next GameManagerConrol::BeginOnlineChain() {
  ReachPercent(kAwaitSignIn);
  if (!platform::HasNetwork()) {
    // Offline, both logins are marked as skipped so that `EndOnlineChain` reports steps 4 and 5 in
    // their place. The states 31 to 79 are left out.
    _passFacebook = _passFirebase = Pass::Skipped;
    return JumpTo(kEndOnline);
  }
  ReportStep(3);
  // Cleared before the attempt, so a sign-in of an earlier start does not count; `OnSignInAnswer`
  // sets it again on success.
  SaveGame::Data()._signInGoogle = false;
  AllowSeconds(kSignInSeconds);
  if (!enable_auto_login) return JumpTo(kBeginSocialLogin);

  // Put off to a later frame, or an answer given within this very call would be overwritten by the step to 31.
  GoogleService::_this->SignInManual([self = Ref(this)](bool success) {
    // `self` is tested when the posted call runs, as the manager may be gone by then.
    MainThread::Post([self, success] {
      if (self) self->OnSignInAnswer(success);
    });
  });
  return std::nullopt;
}

void GameManagerConrol::OnSignInAnswer(bool success) {
  if (success) SaveGame::Data()._signInGoogle = true;
  // The answer moves the machine in states 31 to 39: the lead-up, the wait at 35 and the walk
  // after its time-out. From 40 on, a late success still sets the flag, but the chain is not
  // thrown back.
  const bool isAwaited = _stateLoading > kBeginOnline && _stateLoading < kBeginSocialLogin;
  if (isAwaited) _stateLoading = JumpTo(kBeginSocialLogin);
}

GameManagerConrol::Next GameManagerConrol::BeginSocialLogin() {
  // On the pass after a reload, 80 + 1 = 81 steps over `EndOnlineChain`. Steps 4 and 5 are not
  // reported and no login or sync is started again.
  if (CloudSaveWasNewer()) return JumpTo(kEndOnline) + 1;
  ReportStep(4);
  _passFacebook = Pass::Ran;
  if (!SaveGame::Data()._isLoginFB) {
    // The cloud sign-in is reached through a completed social login, so without one the cloud save
    // is left out too.
    _passFirebase = Pass::Skipped;
    return JumpTo(kEndOnline);
  }
  SocialController::Instance->LoginFacebook();
  AllowSeconds(kAnswerSeconds);
  return JumpTo(kAwaitSocialLogin);
}

GameManagerConrol::Next GameManagerConrol::AwaitSocialLogin() {
  const StateLogin login = FBController::Instance->_stateLogin;
  if (login == StateLogin::COMPLETE) return JumpTo(kBeginCloudSignIn);
  // `||` binds tighter than `?:`, so failure and time-out both lead to 80. Otherwise 45 is named
  // again and polled in the next frame.
  return JumpTo(HasFailed(login) || HasTimedOut() ? kEndOnline : kAwaitSocialLogin);
}

GameManagerConrol::Next GameManagerConrol::BeginCloudSignIn() {
  _passFirebase = Pass::Ran;
  ReportStep(5);
  AllowSeconds(kAnswerSeconds);
  SocialController::Instance->LoginFriebase();
  return WalkTo(kAwaitCloudSignIn);
}

GameManagerConrol::Next GameManagerConrol::AwaitCloudSignIn() {
  const StateLogin login = Firebase_Auth::Instance->_stateLogin;
  if (HasFailed(login)) return JumpTo(kEndOnline);
  if (login == StateLogin::COMPLETE) {
    // A fresh 10 seconds for the user's own record, so the time spent on signing in is not taken
    // from it.
    AllowSeconds(kAnswerSeconds);
    Firebase_Data::Instance->CheckCreateUser(SocialController::Instance->_myInfo);
    Firebase_Data::Instance->GetFriend();
    return WalkTo(kAwaitOwnRecord);
  }
  // Tested last, so a sign-in that completes in the very frame of the time-out still counts.
  if (!HasTimedOut()) return kAwaitCloudSignIn;
  Firebase_Analytics::Analytics_Firebase_Authentication("Firebase_TimeOut");
  return JumpTo(kEndOnline);
}

GameManagerConrol::Next GameManagerConrol::AwaitOwnRecord() {
  if (Firebase_Data::Instance->HasOwnRecordAnswered()) return WalkTo(kLocateCloudSave);
  if (!HasTimedOut()) return kAwaitOwnRecord;
  Firebase_Analytics::Analytics_Firebase_Database_GetME("GetMe_TimeOut");
  return JumpTo(kEndOnline);
}

GameManagerConrol::Next GameManagerConrol::AwaitCloudSave() {
  Firebase_Storage& storage = *Firebase_Storage::Instance;
  if (storage._syncComplete) {
    // A newer server save starts the reload here. `resultSyn` keeps its value, and the next pass
    // reads it in `BeginSocialLogin` and `FinishLoading`.
    if (CloudSaveWasNewer()) HudManager::_this->ReloadFormIClound();
  } else if (HasTimedOut()) {
    storage.AbandonSync();
  } else {
    return kAwaitCloudSave;
  }
  return JumpTo(kEndOnline);
}

// Makes up the reports of skipped stages; those that ran have sent theirs when they began.
GameManagerConrol::Next GameManagerConrol::EndOnlineChain() {
  if (_passFacebook == Pass::Skipped) ReportStep(4);
  if (_passFirebase == Pass::Skipped) ReportStep(5);
  return WalkTo(kNearlyDone);
}

void GameManagerConrol::FinishLoading() {
  HudController& hud = *HudController::Instance;
  hud.SetOffBoost();
  SegmentManager::_this->Respawn(false);
  // Puts back the mask taken at state 1, after the respawn.
  Camera::Main()->cullingMask = cachedMaskcam;
  ReportStep(6);
  if (!SaveGame::Data().IsTutorialComplete()) {
    hud.PlayOut_TopLeft();
    hud.PlayOut_TopRight();
    hud.SetOut_Enter_Game();
  }
  CameraControl::_this->BeginRotate();
  ReachPercent(kDone);
  SaveGame::Data()._beginShowAds = true;
  // Set after the work that must succeed: a throw above leaves it false and ends in
  // `Application::Fail`, while a throw below does not.
  LoadComplete = true;

  if (!CloudSaveWasNewer()) return;
  LoadingMini::Instance->SetOutLoading();
  // Clears the mark of the second pass, so the next loading goes through the online chain again.
  Firebase_Storage::Instance->resultSyn = SaveGame::SynResult::NotSupport;
}

}  // namespace vellora
