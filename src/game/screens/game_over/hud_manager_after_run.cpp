/*
 * Walks a finished run through its closing steps and then either sends the runner back to the menu
 * or sets up the next run. The steps form a chain: friend challenge, chest or relic, rating
 * question, quests, then SetEndGame, which picks between the result screen and a direct return. A
 * step either opens a screen and stops there, or calls the next step itself. Both ways out run as
 * routines or camera flights that spread over many frames, and they share the restart count, the
 * event-road flag and the time scale, so the order of resets matters.
 */
#include "game/screens/game_over/hud_manager.h"

#include <fmt/format.h>
#include <array>
#include <utility>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/io/device.h"
#include "engine/io/links.h"
#include "game/foundation/save/save_game.h"
#include "game/foundation/util/static_function.h"
#include "game/run/camera/camera_control.h"
#include "game/run/input/touch_control.h"
#include "game/run/pet/bird_follow.h"
#include "game/run/road/segment_manager.h"
#include "game/run/road/texture_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/cloud_config.h"
#include "game/run/scene/sun_follow.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/sound/sound_back_ground_manager.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_friend_challenge.h"
#include "game/screens/game_over/hud_result.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/screens/loading/loading_mini.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/remote/remote_config_constant.h"
#include "game/services/remote/remote_settings.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace vellora {
namespace {

using Analytics = Firebase_Analytics;
using Reward = HudController::TypeOpenChest;

// Compared with _numRestarNow in SetEndGame: a count of 5 still shows the result screen, a count
// of 6 skips it.
constexpr int kRestartsInARow = 6;  // after these, a game over goes straight back to the menu
constexpr float kTransition = 0.5f;

// By difficulty.
constexpr std::array kReportComplete = {Analytics::Analytics_Normal_Run_Complete,
                                        Analytics::Analytics_Hard_Run_Complete,
                                        Analytics::Analytics_Insane_Run_Complete};
constexpr std::array kReportRetry = {Analytics::Analytics_Normal_Run_Retry, Analytics::Analytics_Hard_Run_Retry,
                                     Analytics::Analytics_Insane_Run_Retry};

bool OnEventRoad() { return SegmentManager::_this->_isSpecialEvent; }

// The cast to size_t turns a negative difficulty into a huge number, so the one bounds check
// covers both ends. With three entries in a table, a difficulty of 3 or more sends nothing, and
// neither does a run on the event road.
void ReportByDifficulty(const auto& reports) {
  const auto difficulty = static_cast<size_t>(SaveGame::Data()._typeCurrentPlay);
  if (!OnEventRoad() && difficulty < reports.size()) reports[difficulty]();
}

}  // namespace

// The exchange raises the flag and hands back its old value in one step. The flag is therefore up
// before the check runs, and a second call returns at once even if the first is still opening a
// screen.
void HudManager::CheckHaveOpenBoxOnce() {
  if (!std::exchange(hadCheckHaveOpenReward, true)) CheckHaveOpenBox();
}

void HudManager::CheckShowRatingDialogOnce() {
  if (!std::exchange(hadCheckShowRatingDialog, true)) CheckShowRatingDialog();
}

// Reached both from the rating step and from outside it; whichever comes first does the work, so
// the run cannot be ended and counted twice through this path.
void HudManager::CheckCompleteQuestOnce() {
  if (!std::exchange(hadCheckCompleteQuest, true)) CheckCompleteQuest();
}

// The friend panel needs both the flag and two entries to compare. Otherwise the chain goes
// straight on to the chest and relic step.
void HudManager::CheckHaveOpenBox() {
  HudController& hud = *HudController::Instance;
  hud._passFriendChalenge&& HudFriendChallenge::HasBothEntries() ? hud.LoadFriendChallenge(0) : CheckShowRelic();
}

// A chest from the run goes before an unlocked relic, so when both are due this call opens just
// the chest. The chain moves on by itself only when there is neither.
void HudManager::CheckShowRelic() {
  if (MainCharacter::_this->_isChestReward) {
    MainTopHud::Instance->HideLoot();
    HudController::Instance->LoadOpenReward(Reward::_Chest_In_Game);
  } else if (CheckHaveUnlockRelic()) {
    HudController::Instance->LoadOpenReward(Reward::_Relic_Unlock);
  } else {
    CheckShowRatingDialogOnce();
  }
}

// An index of -1 means that no relic is tied to the run. It has to be tested first, because at()
// must not be given a negative index.
bool HudManager::CheckHaveUnlockRelic() const {
  const int relic = MainCharacter::_this->_indexRelicQuest;
  return relic != -1 && SaveGame::Data()._listRelic.at(relic)._state == SaveGame::Relic::StateRelic::Relic_Complete;
}

// Both comparisons are strict: with a remote setting of 3 the question can first come when
// _countRun is 4, and the login day must be later than the day of the last question. A negative
// RatingState turns the question off for good as far as this file goes, since Respawn raises only
// values from 0 up.
bool HudManager::TriggerShowRating() const {
  const auto& save = SaveGame::Data();
  const int runs = RemoteSettings::GetInt(RemoteConfigConstant::count_run_show_rating);
  return save.RatingState >= 0 && save._countRun > runs && save._dayLogin._day > save.countDayRating;
}

// The day is stored before the question is asked, so TriggerShowRating stays false for the rest of
// that login day, whatever the player answers. When the question is shown, the quest step is not
// called from here.
void HudManager::CheckShowRatingDialog() {
  if (!show_popup_rating || !TriggerShowRating()) return CheckCompleteQuestOnce();
  SaveGame::Data().countDayRating = SaveGame::Data()._dayLogin._day;
  HudController::Instance->AskForRating();
}

void HudManager::CheckCompleteQuest() {
  MainCharacter::_this->CheckQuestComplete() ? HudController::Instance->LoadChallenges(true, false) : SetEndGame();
}

// A character picked to be played now gets the full ending whatever the restart count, provided
// that the last screen was the run itself. The run is counted on both branches, but reported only
// once the tutorial is complete.
void HudManager::SetEndGame() {
  const HudController& hud = *HudController::Instance;
  const bool playsNewCharacter =
      hud._characterPlayNow && hud.GetLastScreenStatus() == HudController::ScreenStatus::_PLAYGAME;
  if (playsNewCharacter || MainCharacter::_this->_numRestarNow < kRestartsInARow) {
    PlayEndOfRun();
  } else {
    // The result screen is skipped, but the shards that it would have handed out are not.
    HudResult::CreditShardLoot();
    ReturnWithCamera();
  }
  if (SaveGame::Data().IsTutorialComplete()) ReportByDifficulty(kReportComplete);
  ++SaveGame::Data()._countPlay;
}

// The event road has no result screen and leaves at once. Elsewhere an ad may come first: if
// ShowAdsPopup returns true, the result screen waits for OnCompleteAdShow, and if it returns false
// the screen loads right here.
void HudManager::PlayEndOfRun() {
  HudController& hud = *HudController::Instance;
  hud.PlayOut_TopLeft();
  hud.PlayOut_TopRight();
  CloseDarkScreen();
  MainCharacter::_this->_birdModel->SetCharState(BirdFollow::StateChar::_endGame);
  if (OnEventRoad()) return OnButtonTapToMainMenu();
  if (showAdsPopup) {
    // Set before ShowAdsPopup is called, so the callback is in place by the time the ad can end.
    // Its argument is ignored: the result screen follows either way.
    hud.ActionWhenShowAdsComplete = [this](bool) { OnCompleteAdShow(); };
    if (hud.ShowAdsPopup()) return;
  }
  hud.LoadHudResult();
}

void HudManager::OnCompleteAdShow() {
  showAdsPopup = false;
  HudController::Instance->LoadHudResult();
}

// Serves the menu button, the closing result screen and the end of an event run alike. The kind of
// road is noted in _isEndEvent here because PlayEndEvent clears the flag on the road itself.
void HudManager::OnButtonTapToMainMenu() {
  HudController::Instance->_canPause = false;
  CharacterSoundPlay::_this->PlaySoundButton();
  _isEndEvent = OnEventRoad();
  if (_isEndEvent) {
    Start(PlayEndEvent());
  } else {
    ReturnWithCamera();
  }
}

// The camera calls ResetAll when its flight has landed.
void HudManager::ReturnWithCamera() {
  MainTopHud::Instance->OnGameOver();
  // Ends the row of restarts, so that later game overs start again well below kRestartsInARow.
  MainCharacter::_this->_numRestarNow = -1;
  MainCharacter::_this->SetIde();
  CameraControl::_this->DisableBlurCamera();
  CameraControl::_this->StartEffectDie();
}

// Swaps the event road for the normal world behind the loading cover. The cover is lifted last,
// after the road, the textures, the camera and the event panel are in place; lifting it sooner
// would show the world being exchanged.
Routine HudManager::PlayEndEvent() {
  co_await LoadingMini::Cover();
  // Read once and used for road, clouds and sun, so that all three show the same world.
  const int world = SaveGame::_this->GetCurrentWorldPlay();
  HudController::Instance->SetOffBoost();
  MainTopHud::Instance->OnGameOver();
  // Hunts played one after another are not restarts: the short cut to the menu would leave the event road in place.
  MainCharacter::_this->_numRestarNow = -1;
  SegmentManager::_this->_isSpecialEvent = false;
  SegmentManager::_this->LoadSegmentWorldConfig(world, false);
  CloudConfig::Instance->SwitchMap(world);
  // The camera flight must not start before the textures of the new world are ready.
  co_await Until([] { return TextureManager::Instance->_isDone; });

  CameraControl::_this->DisableBlurCamera();
  CameraControl::_this->StartEffectDie();
  co_await Until([] { return CameraControl::_this->_isDone; });

  Analytics::Analytics_run_finish();
  MainTopHud::Instance->ShowScores(true);
  SunFollow::_this->Init(world);
  HudController::Instance->LoadHudEventPlaying(0);
  LoadingMini::Instance->SetOutLoading();
}

void HudManager::OnButtonRestartNow() {
  CharacterSoundPlay::_this->PlaySoundButton();
  Start(PlayRestart());
  ReportByDifficulty(kReportRetry);
}

// Fades to the transition picture, resets everything behind it, and fades back into a new run.
// Game time stands still from ResetForRestart until the second fade has had its time, so the
// runner does not move while the view is covered.
Routine HudManager::PlayRestart() {
  FadeIn(EffectTransition, kTransition);
  co_await Seconds(kTransition);
  ResetForRestart();
  co_await NextFrame();

  MainCharacter::_this->SetRestartNow();
  SoundBackGroundManager::_this->SetBackgroundMusicGamePlay();
  FadeOut(EffectTransition, kTransition);
  // Counted in real time because ResetForRestart has set the time scale to 0; a wait in game time
  // would not end.
  co_await RealSeconds(kTransition);

  Time::SetScale(1);
  HudController& hud = *HudController::Instance;
  hud.AppearTimeShift();
  hud.AppearActiveCoin();
  hud.ShowRunNotices();
  hud.SetValueNewRun();
  hud.RetireJumpHint();
  const auto& save = SaveGame::Data();
  if (!OnEventRoad() && save.IsTutorialComplete() && save._typeCurrentPlay == SaveGame::TypeDifficult::Normal) {
    Analytics::Analytics_Normal_Run();
  }
  // Lowered last, so that whatever waits for it finds the new run completely set up.
  IsEffectDoing = false;
}

// Has to run while the transition picture covers the view, since the runner, the sky and the road
// jump back to their start here. It leaves the time scale at 0, and PlayRestart sets it to 1
// again.
void HudManager::ResetForRestart() {
  HudController& hud = *HudController::Instance;
  MainCharacter& runner = *MainCharacter::_this;
  MainTopHud& top = *MainTopHud::Instance;
  // Taking the flag down while reading it means the model is rebuilt for one restart only. The
  // rebuild comes before Respawn, so it is the new model that gets placed.
  if (std::exchange(hud._characterPlayNow, false)) {
    runner.InitModel(SaveGame::_this->GetCharacterPlaying(), SaveGame::_this->GetSkinCharacterPlaying());
  }
  // Left set, it would bring the friend panel back after every restarted run.
  hud._passFriendChalenge = false;
  top.OnGameOver();
  Time::SetScale(0);
  runner.Respawn();
  SunFollow::_this->Respawn();
  SunFollow::_this->SetFollow(true);
  CloudConfig::Instance->SetFollow(true);
  runner.StartPaticalSandC();
  // The first argument leaves out the return to the main menu, and the second keeps the kind of
  // road: a restarted event run stays on the event road.
  ResetAll(false, OnEventRoad(), true);
  CameraControl::_this->SetRevive();
  top.Respawn();
  runner._currentScore = 0;
  hud.PlayIn_TopLeft();
  hud.PlayIn_TopRight();
  top.StartGame();
  if (RunnerWaitsOnRock()) CameraControl::_this->RockMonkey->SetActive(false);
  CameraControl::_this->DisableBlurCamera();
}

// Shared by both ways out. A restart starts the boost unless _useBoostInGame is set, while a
// return to the menu switches boosts off. IncludeHud adds the menu part, which a restart must
// leave out because it changes the screen status to the main menu.
void HudManager::ResetAll(bool IncludeHud, bool isPlayEvent, bool restart) {
  HudController& hud = *HudController::Instance;
  if (!restart) hud.SetOffBoost();
  if (restart && !hud._useBoostInGame) MainCharacter::_this->StartBoost();
  TouchControl::_this->Respawn();
  SegmentManager::_this->Respawn(isPlayEvent);
  if (IncludeHud) Respawn();
}

void HudManager::Respawn() {
  HudController& hud = *HudController::Instance;
  auto& save = SaveGame::Data();
  hud.SetScreenStatus(HudController::ScreenStatus::_MAINMENU);
  // Counts returns to the menu, for example from 0 to 1; a negative value is a fixed answer and
  // stays as it is.
  if (save.RatingState >= 0) ++save.RatingState;
  IsEffectDoing = hud._isPlayGame;
  if (hud._isPlayGame) hud.InHudAfterGame();
  TutorialControl::_this->IsTutorial = !save.IsTutorialComplete();
}

void HudManager::ReloadFormIClound() {
  SaveGame& store = *SaveGame::_this;
  // A reference to the live save, whereas the pair below holds copies. The copies must be taken
  // before the cloud data replaces the save, or the answers given on this device would be lost.
  auto& save = store.dataSaveDetail;
  // What the player has been asked belongs to this device.
  const auto asked = std::pair{save._showPermissionFaceCame, save.isShowAskNotify};
  // The callback captures locals by reference, so it is valid only until this function returns.
  store.AdoptCloudCopy(store._serverData, [&] {
    std::tie(save._showPermissionFaceCame, save.isShowAskNotify) = asked;
    store.DecideTrophyConversion();
  });
  // Loaded last, so that the scene is built from the adopted save.
  Scenes::Load("SceneGameplayNew");
}

void HudManager::OnButtonSettingContactUs() {
  CharacterSoundPlay::_this->PlaySoundButton();
  const std::string& address = platform::Config().supportEmail;
  // Without a configured address the button only makes its sound.
  if (address.empty()) return;
  const std::string body = fmt::format(
      "Please Enter your message here\n________\nPlease Do Not Modify This\n________\nModel : {}\nOS : {}\n",
      Device::Model(), Device::OperatingSystem());
  // Subject and body are escaped because spaces, line breaks and '&' would otherwise break the
  // mailto link.
  Links::Open("mailto:" + address + "?subject=" + StaticFunction::EscapeUrlForMail("[Vellora - Google Play]") +
              "&body=" + StaticFunction::EscapeUrlForMail(body));
}

void HudManager::OnButtonSettingFaceBook() {
  CharacterSoundPlay::_this->PlaySoundButton();
  Links::Open(platform::Config().socialPageUrl);
}

void HudManager::OnButtonSettingTwitter() {
  CharacterSoundPlay::_this->PlaySoundButton();
  Links::Open(platform::Config().makerPageUrl);
}

}  // namespace vellora
