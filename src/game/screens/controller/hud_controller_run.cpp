/*
 * Takes the player from the main menu into a run, normal or event, and swaps the world on display.
 * StartGameClick is the common way in: it clears the menu and starts PlayAnimStartGame, which
 * resets the runner, shows the notices and then books the run in the save data. PlayEvent settles
 * the entry first and lets PlayStartEvent change the scene behind the loading cover before it
 * joins the same path. The event flag in SegmentManager decides which notices, boosts and chest
 * counts apply, so the road has to be chosen before the run starts.
 */
#include "game/screens/controller/hud_controller.h"

#include <utility>

#include "engine/ui/widgets.h"
#include "game/foundation/boot/game_manager_conrol.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/event/hud_event_playing.h"
#include "game/rewards/quests/hud_quest_in_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/cloud_config.h"
#include "game/run/scene/sun_follow.h"
#include "game/run/sound/sound_back_ground_manager.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/common/auto_boost.h"
#include "game/screens/common/spawning.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/hud/hud_relic_unlock_process.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/screens/loading/loading_mini.h"
#include "game/screens/menu/hud_main_menu.h"
#include "game/screens/preview/hud_character3d_model.h"
#include "game/services/ads/admob_ads_controller.h"
#include "game/services/ads/ads_manager_controller.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/cloud/firebase_data.h"

namespace vellora {
namespace {

// At a _countPlay of 2 the start button still goes straight into the run; from 3 on it asks about
// boosts first.
constexpr int kRunsWithoutBoostChoice = 2;
constexpr int kPlaysWithJumpHint = 5;
constexpr float kStartStep = 0.5f;
constexpr int kFirstRunState = 7;  // the analytics step of a player who has got going
constexpr int kEventWorld = 1;     // the treasure hunt runs through the jungle

// A boost that is switched on spends one, or switches itself off when none is left.
void SpendAutoBoost(int& autoState, int& held) {
  // With 1 held, the count drops to 0 and the boost stays on for this run. With 0 held, the
  // decrement gives -1, so the count goes back to 0 and the boost is switched off. The state is
  // tested first, so a boost that is not on costs nothing.
  if (autoState != AutoBoost::kOn || --held >= 0) return;
  held = 0;
  autoState = AutoBoost::kOff;
}

bool OnEventRoad() { return SegmentManager::_this->_isSpecialEvent; }

}  // namespace

bool HudController::ShowSubMenu() const { return SaveGame::Data()._countPlay > kRunsWithoutBoostChoice; }

void HudController::OnButtonStartClick() {
  if (ShowSubMenu()) {
    AskForBoosts(false, false);
  } else {
    StartGameClick(true);
  }
}

// With playNow the menu checks cannot stop the run, which the event relies on because it has just
// removed its own screen. Without it, the button must be visible, the main menu on top and its
// effects done.
void HudController::StartGameClick(bool playNow) {
  const bool menuReady = _btStartGame->IsActiveSelf() && GetLastScreenStatus() == ScreenStatus::_MAINMENU &&
                         CheckDoneEffecctMainMenu(true);
  if (!playNow && !menuReady) return;
  auto& save = SaveGame::Data();
  CanStartGame(false);
  ++save.ActionPlay;
  CameraControl::_this->DisableBlurCamera();
  _isPlayGame = true;
  // Left set by the last return to the menu, it would hold up this run's quest checks.
  HudManager::_this->IsEffectDoing = false;
  if (save.IsTutorialComplete()) {
    Start(ClearMenuForRun());
    _canPause = true;
  }
  Start(PlayAnimStartGame());
}

// A region that is still coming in would ignore the request and stay over the run.
Routine HudController::ClearMenuForRun() {
  co_await Until([this] { return !_midHud.isPlayEffect && !_bottomHud.isPlayEffect && !_rectTopCenter.isPlayEffect; });
  CanStartGame(false);
  SetOut_Enter_Game();
  PlayIn_TopLeft();
  PlayIn_TopRight();
}

Routine HudController::PlayAnimStartGame() {
  co_await Seconds(kStartStep);
  MainCharacter& runner = *MainCharacter::_this;
  runner.SetStartRun();
  _passFriendChalenge = false;
  runner.ResetScore();
  MainTopHud::Instance->Respawn();
  runner.StartGame();
  HudCharacter3dModel::_this->OffLight();
  MainTopHud::Instance->StartGame();
  SoundBackGroundManager::_this->SetBackgroundMusicGamePlay();
  ShowRunNotices();
  SetValueNewRun();

  co_await Seconds(kStartStep);
  // SetValueNewRun has already counted this run, so a countPlayGame of 6 retires the hint and 5
  // does not.
  RetireJumpHint();
  // The exchange sets the flag and returns its old value, so the step is logged only if the flag
  // was still false.
  if (!std::exchange(GameManagerConrol::Instance->_fullControl, true)) {
    Firebase_Analytics::Analytics_Init_Game_State(kFirstRunState);
  }
  Firebase_Data::Instance->StopLoadFreind();
}

void HudController::RetireJumpHint() {
  if (SaveGame::Data().countPlayGame > kPlaysWithJumpHint) SaveGame::Data().passHintJump = true;
}

void HudController::ShowRunNotices() {
  SaveGame& save = *SaveGame::_this;
  if (save.CompleteGroupQuest()) {
    save.ComplateAllQuest();
    save.ConfigCurrentMultiScore();
  }
  // An event run gets its own banner and leaves out the quests, challenge banners, relic and
  // normal-run analytics below.
  if (OnEventRoad()) return EffectInstantGame::Instance->AddSpecialEvent(SegmentManager::_this->_maxRoadEvent, true);
  StartHudQuest();
  Start(ShowChallengeBanners());
  HudRelicUnlockProcess::Instance->SetAppearRelicUnlock();
  Firebase_Analytics::Analytics_Play_Performance_Normal(save.GetCurrentWorldPlay());
}

Routine HudController::ShowChallengeBanners() {
  co_await NextFrame();
  EffectInstantGame& banners = *EffectInstantGame::Instance;
  banners.AddDailyChallenge(SaveGame::Data().dailyQuest.CurrentIndex, true);
  // The friend challenge is tried only when no daily banner is up, which gives the daily one
  // priority.
  if (!banners.HasEffect(EffectInstantGame::TypeEffectInstant::_DailyChallenge)) banners.AddFriendChallenge(true);
}

void HudController::StartHudQuest() {
  if (TutorialControl::_this->IsTutorial || SaveGame::_this->CompleteGroupQuest()) return;
  if (HudQuestInGame::Instance) HudQuestInGame::Instance->StartEffectQuestHud();
}

// Boosts are spent before StartBoost, so one with none left is already off by then. An event run
// spends a head start but leaves double score untouched.
void HudController::SetValueNewRun() {
  auto& save = SaveGame::Data();
  if (save.IsTutorialComplete()) {
    if (!OnEventRoad()) SpendAutoBoost(save._autoDoubleScore, save._numDoubleScore);
    SpendAutoBoost(save._autoHeadStart, save._numHeadStart);
  }
  ++save._countRun;
  ++save.countPlayGame;
  if (!OnEventRoad() && !_isSpawnChest) CountRunTowardsChest();
  save._dayLogin.SetDayLogin();
  SetScreenStatus(ScreenStatus::_PLAYGAME);
  MainCharacter::_this->StartBoost();
}

void HudController::CountRunTowardsChest() {
  auto& save = SaveGame::Data();
  const auto& chests = Design()._FileVellora_ChestInGame;
  if (save._chestCollectInDay >= chests._Sheetspawn_list.totalData) return;
  // If the sheet asks for 3 runs, counts 1 and 2 return here and 3 goes on to set _isSpawnChest.
  // SetValueNewRun stops counting while that flag is set.
  if (++save._numRunCollectChest < chests._Sheetparam[0].play_time_to_spawn_chest) return;
  // A video opens the chest, so one is fetched in good time.
  AdsManagerController& ads = *AdsManagerController::Instance;
  if (!ads.HasVideoAds()) ads.GetAdsMob()->LoadAdsVideoReward();
  _isSpawnChest = true;
}

void HudController::SetOffBoost() {
  auto& save = SaveGame::Data();
  // A boost in any other state keeps it, and the numbers held do not change.
  for (int* autoState : {&save._autoHeadStart, &save._autoDoubleScore}) {
    if (*autoState == AutoBoost::kOn) *autoState = AutoBoost::kOff;
  }
}

bool HudController::IsPlayEffect() const {
  return MainTopHud::Instance->_isEfffectHighScore ||
         (HudQuestInGame::Instance && HudQuestInGame::Instance->_isPlayEffect);
}

void HudController::PlayEvent() {
  auto& save = SaveGame::Data();
  const bool paid = _typePlayEvent == TypePlayEvent::PLAY_STAR;
  if (paid) {
    Firebase_Analytics::Analytics_star_start();
    Firebase_Analytics::Analytics_spend_star_skip_event();
    save._star -= Design()._FileVellora_WeeklyTreasureHunt._SheetParameter[0].star_price;
  } else {
    Firebase_Analytics::Analytics_free_start();
  }
  Firebase_Analytics::Analytics_Play_Performance_Event(paid);

  auto& event = save._specialEvent;
  // The increment stands first in the condition, so each play is counted. The next free play is
  // scheduled only when the count goes from 0 to 1 and the free state is not already FREEE.
  if (++event._numPlay == 1 && event._stateFree != SaveGame::SpecialEvent::Status::FREEE) {
    event.SetNextPlayFree();
    GameManagerConrol::Instance->StartUpdateTimeRestSpecialEvent();
  }
  HudCharacter3dModel::_this->OffLight();
  Start(PlayStartEvent());
}

void HudController::StartEvent(int /*mode*/) { Start(PlayStartEvent()); }

// The road, sun and clouds change while the cover is up. StartGameClick has to follow
// StartEventMode, because the notices and counts of the new run read the event flag.
Routine HudController::PlayStartEvent() {
  co_await LoadingMini::Cover();
  Discard(_hudEventPlaying);
  RemoveScreen(ScreenStatus::_SCREEN_EVENT);
  SegmentManager::_this->StartEventMode(0);
  SunFollow::_this->Init(kEventWorld);
  SunFollow::_this->SetFollow(false);
  CloudConfig::Instance->SwitchMap(kEventWorld);
  co_await Seconds(1.5f);
  LoadingMini::Instance->SetOutLoading();
  StartGameClick(true);
  HudCharacter3dModel::_this->DestroyModel();
  HudCharacter3dModel::_this->OffLight();
}

Routine HudController::ChangeWorld() {
  co_await LoadingMini::Cover();
  co_await Seconds(1);
  const int world = SaveGame::_this->GetCurrentWorldPlay();
  SegmentManager::_this->LoadSegmentWorldConfig(world, true);
  SunFollow::_this->Init(world);
  CloudConfig::Instance->SwitchMap(world);
  if (CameraControl::_this->RockMonkey->IsActiveSelf()) CameraControl::_this->SetActiceRockMonkey();
  co_await Seconds(1);
  // The page is opened behind the cover, and the two seconds after it give it time to come in
  // before the cover lifts.
  HudMainMenu::Instance->OnButtonClick(HudMainMenu::TypeButton::BT_Zezezas);
  co_await Seconds(2);
  LoadingMini::Instance->SetOutLoading();
}

}  // namespace vellora
