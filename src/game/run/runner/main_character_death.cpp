// The end of a run, and the revive that takes it back.
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/animator.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/character/character_model.h"
#include "game/run/pet/bird_follow.h"
#include "game/run/pickups/trophy_manager.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/cloud_config.h"
#include "game/run/scene/sun_follow.h"
#include "game/run/sound/character_sound_play.h"
#include "game/run/sound/sound_back_ground_manager.h"
#include "game/run/tutorial/auto_play_action.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/hud/hud_relic_unlock_process.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/services/analytics/firebase_analytics.h"

namespace vellora {
namespace {

using save::TypeDifficult;

// A crash trips the ragdoll up and over, so that it tumbles on ahead of the drifting camera when it can.
constexpr float kCrashCarry = 0.8f;
constexpr float kCrashLift = 6;
// In the runner's own axes.
const Vec3 kCrashSpin{9, 1, 0};
const Vec3 kFallSpin{3, 1.5f, 0.5f};

// Sun and clouds are switched as a pair: OnDie stops both, and SetRevive starts both again.
void SetSkyFollowing(bool following) {
  SunFollow::_this->IsFollow = following;
  CloudConfig::Instance->SetFollow(following);
}

}  // namespace

// Works in two parts. Everything above the IsDie() test runs on each call, so boosts, slow motion
// and the time scale are put back even when the runner is already dead. Everything below it
// belongs to one death: store the run, enter the die state, collapse, then report.
void MainCharacter::OnDie(enumTypeDie cause) {
  oncharDie();
  TrophyManager::_this->PauseChestTimer();
  HudController::Instance->_useBoostInGame = false;
  _activeHint = false;
  EndSlow(0);
  EndCoinMaget();
  EndPassObstacle();
  // The ease is killed before the scale is set, so that it cannot move the scale again afterwards.
  _timeScaleEase.Kill();
  Time::SetScale(_defaultTimeScale);
  if (IsDie()) return;

  if (stateHeadStart != 0) EndHeadStart();
  // Cleared above for each call, and set again here only if the road underfoot carries the
  // slow-motion hint. With no road it stays false.
  _activeHint = CurrentRoad && CurrentRoad->_hintSlowMo;
  // Both held flags have to be cleared by hand. Once control is off, TouchLeftEnd and
  // TouchRightEnd return early, so a finger lifted after the crash would leave its flag set, and
  // the next press on that side after a revive would be taken for a repeat.
  _isCanControl = _isMoveLeft = IsMoveRight = false;
  SoundBackGroundManager::_this->StopBackGroundMusic();
  // Comes before the die state is set, because CheckRelicQuest ignores whatever reaches it once
  // IsDie() holds.
  StoreRunProgress();

  // Collapse reads this to choose between a crash and a fall, so it is set first.
  LastTypeDie = cause;
  CameraControl::_this->SetCameraStateDie();
  SetCharacterState(CHARACTER_STATE_DIE);
  Collapse();
  HudManager::_this->StartGameOver(cause);

  SetSkyFollowing(false);
  if (IsCrash(cause)) _soundPlay->PlaySoundHitObstacle();
  _soundPlay->EndWindEffect();
  AutoPlayAction::_this->EndRecord();
  ShowSand(false);
  ReportDeath();
  _roadChestDie = CurrentRoad && TrophyManager::_this->HasChestRoadDie(CurrentRoad->name) ? CurrentRoad->name : "";
}

void MainCharacter::StoreRunProgress() {
  save::DataSaveDetailNew& data = SaveGame::Data();
  // Paid before the score is compared and the quest counters are copied to the save, so that those
  // steps see what the payment changed.
  PayPendingTrickShots();
  CheckDontMissCoin(false);
  const auto& window = _varQuestCheck._varQuestScorePoint;
  // The score window is still open at this point, so its score goes out together with the seconds
  // it has lasted so far.
  SaveGame::_this->Quest15MinScoreEventCharacterDie(window.quest15MinCurrentScore, window.quest15MinCurrentSecond);

  // Only the stretch since the last store is new, which keeps a revived run from being added
  // twice. From a stored 0, a death at 500 gives 500; if the distance then runs on to 800, the
  // next death gives 300. The mark moves even when the line below adds nothing, so that stretch is
  // not made up later.
  const double newDistance = _currentDistance - std::exchange(_distanceStored, _currentDistance);
  if (data.RatingState != -1 && !OnEventRoad()) data.totalDistanceRun += newDistance;
  if (!OnEventRoad() && data._typeCurrentPlay == TypeDifficult::Hard &&
      _currentScore >= GameDesignParam::Instance->_pointUnlockInsane) {
    data._typeCurrentUnlock = TypeDifficult::Insane;
  }
  SynQuestCheckToSave();
  SynAchivementCheckToSave();
  MainTopHud::Instance->SaveProcessingGame();
}

void MainCharacter::Collapse() {
  // The animator goes off before the ragdoll is loosened, so that the two do not both pose the
  // model.
  ModelAnimator().SetEnabled(false);
  _rigidbody->usesGravity = false;
  const Quat heading = Owner().Rotation();
  const Vec3 onward = Owner().Forward() * _currentSpeedMove;
  Ragdoll& ragdoll = *_currentCharacterModel->_ragdoll;
  if (IsCrash(LastTypeDie)) {
    // A crash throws the ragdoll from the running speed alone, so the body's own motion is
    // stopped. At a speed of 20 the throw is 16 forward and 6 up.
    _rigidbody->Halt();
    ragdoll.Loosen(onward * kCrashCarry + kUp * kCrashLift, heading * kCrashSpin);
  } else {
    // A fall keeps the body's velocity and adds the running speed to it. Multiplying by the
    // heading turns the spin from the runner's axes to the world's.
    ragdoll.Loosen(_rigidbody->Velocity() + onward, heading * kFallSpin);
  }
}

void MainCharacter::ReportDeath() const {
  // An event road is reported as such whatever mode is selected, so this comes before the switch.
  if (OnEventRoad()) return Firebase_Analytics::Analytics_Running_State_Event(_currentSpeedMove);
  switch (SaveGame::Data()._typeCurrentPlay) {
    case TypeDifficult::Normal:
      // Without a road the segment and road reports are left out, but the speed is still reported.
      if (CurrentRoad) {
        Firebase_Analytics::Analytics_Tutorial_Segment_Die(
            SegmentManager::_this->GetSegment(CurrentRoad->_levelSegment).name);
        Firebase_Analytics::Analytics_Tutorial_Road_Die(CurrentRoad->name);
      }
      return Firebase_Analytics::Analytics_Running_State_Mode_Basic_Normal(_currentSpeedMove);
    case TypeDifficult::Hard:
      return Firebase_Analytics::Analytics_Running_State_Mode_Basic_Hard(_currentSpeedMove);
    case TypeDifficult::Insane:
      return Firebase_Analytics::Analytics_Running_State_Mode_Basic_Insane(_currentSpeedMove);
    case TypeDifficult::SpecialEvent:
      return;
  }
}

// Undoes OnDie in steps: the runner passes through the revive state while motion, model and HUD
// are restored, and enters the run state only after that.
void MainCharacter::SetRevive() {
  TrophyManager::_this->isPauseChestTimer = false;
  onStartRun();
  SetCharacterState(CHARACTER_STATE_REVIVE);
  SunFollow::_this->Respawn();
  SetSkyFollowing(true);

  _isCanControl = true;
  ++_reviveTimes;
  // CheckDontMissCoin matches the coins placed against this level, so it is taken again from the
  // road the runner revives on, or is 0 without one.
  _currentLevelSegment = CurrentRoad ? CurrentRoad->_levelSegment : 0;
  ConfigValueForSegment(true);
  ResetMotion();
  // Death hid the sand. This brings it back after a delay, and the same timer ends the bird's
  // following that is started further down.
  StartPaticalSandC();
  ModelAnimator().Restart("Run");
  RestoreHudAfterRevive();

  SetCharacterState(CHARACTER_STATE_RUN);
  SoundBackGroundManager::_this->SetBackgroundMusicGamePlay();
  if (StandsOnRock(SaveGame::_this->GetCharacterPlaying(), SaveGame::_this->GetSkinCharacterPlaying())) {
    CameraControl::_this->RockMonkey->SetActive(false);
  }
  // The bird is addressed right after this, so the pet has to be set up first. The sand timer
  // looks _birdModel up when it fires, and so finds whichever bird is current by then.
  InitPet();
  _birdModel->StarFollow(true);
  _birdModel->SetCharState(BirdFollow::StateChar::_EndJumpLong);
  HudController::Instance->SetGameOver(false);
}

void MainCharacter::RestoreHudAfterRevive() {
  HudController& hud = *HudController::Instance;
  hud.PlayIn_TopLeft();
  hud.PlayIn_TopRight();
  hud.AppearTimeShift();
  hud.AppearActiveCoin();

  EffectInstantGame& banners = *EffectInstantGame::Instance;
  // An event road shows its own banner and nothing else. Elsewhere the friend challenge is offered
  // only when no daily challenge banner is up.
  if (OnEventRoad()) {
    banners.AddSpecialEvent(SegmentManager::_this->_maxRoadEvent, false);
  } else {
    HudRelicUnlockProcess::Instance->SetAppearRelicUnlock();
    banners.AddDailyChallenge(SaveGame::Data().dailyQuest.CurrentIndex, false);
    if (!banners.HasEffect(EffectInstantGame::TypeEffectInstant::_DailyChallenge)) banners.AddFriendChallenge(false);
  }
  HudManager::_this->CloseDarkScreen();
  if (HudManager::_this->_isReviveAds) hud.SetReadyEffectPrepare();
}

}  // namespace vellora
