/*
 * Leads from the runner's death to a revive or out of the run. StartGameOver clears away the run's
 * displays and shows the death message; a tap or three seconds later, CheckShowRevive either makes
 * an offer or goes on to CheckHaveOpenBoxOnce. The offer ends in ReviveCharacter, for stars or a
 * video, or in GoBackToMainMenu. The steps follow one another through the ends of fades and
 * through two routines, _deathMessage and _checkCoolDown, which must be stopped when the player
 * acts before they finish. _starRevive, _isReviveAds, touchRevive and _canTouchSkip carry the
 * state of the offer between them.
 */
#include "game/screens/game_over/hud_manager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/binder.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/render/animator.h"
#include "engine/ui/interface.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/quests/hud_quest_in_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/character/character_model.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/common/button_cool_down_manager.h"
#include "game/screens/common/fades.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/hud/boosts_active.h"
#include "game/screens/hud/hud_relic_unlock_process.h"
#include "game/screens/hud/main_top_hud.h"
#include "game/services/analytics/firebase_analytics.h"
#include "game/services/remote/remote_config_constant.h"
#include "game/services/remote/remote_settings.h"
#include "game/shops/characters/hud_zezeza.h"

namespace vellora {
namespace {

using Cause = MainCharacter::enumTypeDie;
using Reward = HudController::TypeOpenChest;

constexpr float kPanelSeconds = 0.5f;
constexpr float kPanelDrop = 200;
constexpr float kMessageSeconds = 3;

constexpr double kLeastReviveDistance = 100;
constexpr int kVideoRevives = 3;
constexpr int kHighestRevivePrice = 30;
constexpr float kOfferSeconds = 5;
constexpr float kTapCut = 0.75f;
constexpr float kButtonFade = 0.2f;

bool OnEventRoad() { return SegmentManager::_this->_isSpecialEvent; }

// Stops whatever still moves the two parts, because a LiftOut under way would otherwise work
// against the entrance.
void DropIn(Object& panel, Object& slidingPart) {
  Tween::KillAll(panel);
  Tween::KillAll(slidingPart);
  panel.SetActive(true);
  SetAlpha(panel, 0);
  SetTakesTouches(panel, true);
  PlaceAtY(slidingPart, kPanelDrop);
  Tween::LocalMoveY(slidingPart, 0, kPanelSeconds).Ease(Ease::OutQuart);
  FadeTo(panel, 1, kPanelSeconds).Ease(Ease::Linear);
}

void LiftOut(Object& panel, Object& slidingPart, std::function<void()> done = {}) {
  Tween::KillAll(slidingPart);
  // Touches are refused from the start of the exit, so a second tap during the half second cannot
  // set it off again. What comes next belongs in done, which is handed to the fade.
  SetTakesTouches(panel, false);
  Tween::LocalMoveY(slidingPart, kPanelDrop, kPanelSeconds).Ease(Ease::OutQuart);
  FadeOut(panel, kPanelSeconds, std::move(done));
}

void Reveal(ui::Button& button, float seconds) {
  // A button already on screen is not faded in afresh, but it is offered in either case.
  if (!button.IsActiveSelf()) FadeIn(button, seconds);
  OfferButton(button, true);
}

std::string DeathMessage(Cause cause) {
  const auto& messages = Design()._FileDieMessage;
  // Near a record, that message wins over the cause of death. On the event road the record is left
  // out, and the cause alone decides. Causes other than MissThePlatform share the Hit_Rock
  // messages.
  const bool nearRecord = !OnEventRoad() && MainTopHud::Instance->stateHighScore > MainTopHud::StateHighScore::HS_SHOW;
  const auto& sheet = nearRecord                        ? messages._SheetAbout_to_reach_highscore
                      : cause == Cause::MissThePlatform ? messages._SheetMiss_platform
                                                        : messages._SheetHit_Rock;
  return sheet[Random::Range(0, sheet.totalData)].Text;
}

void ReportNoRevive() {
  OnEventRoad() ? Firebase_Analytics::Analytics_Ads_Event_NoRevive()
                : Firebase_Analytics::Analytics_Ads_Normal_NoRevive();
}

}  // namespace

void HudManager::Rehearse() {
  for (const Ref<Object>& panel : {GameOver1Hud, GameOver2Hud}) {
    if (panel) ui::Rehearse(*panel);
  }
}

void HudManager::Bind(Binder& bind) {
  bind.Child("darkScreen", DarkScreen);
  bind.Child("transition", EffectTransition);
  bind.Child("gameOver", _fadeInOut);
  bind.Child("deathPanel", GameOver1Hud);
  bind.Child("deathCard", GameOver1BottomHud);
  bind.Child("deathMessage", GameOver1TextDie);
  bind.Child("revivePanel", GameOver2Hud);
  bind.Child("reviveCard", GameOver2TopHud);
  bind.Child("revivePrice", starRevive);
  bind.Child("reviveName", GameOverReviveName);
  bind.Child("revivePortrait", _revivePortrait);
  bind.Child("reviveStars", buttonReviveCoin);
  bind.Child("reviveVideo", _buttonReviveAds);
  bind.Child("skip", _buttonNext);
  bind.Child("reviveRing", _buttonCoolDown);
  BindPrompts(bind);
  BindDormantPanels(bind);

  bind.Action("OnGameOverTapToContinue", &HudManager::OnGameOverTapToContinue);
  bind.Action("OnButtonSettingContactUs", &HudManager::OnButtonSettingContactUs);
  bind.Action("OnButtonSettingFaceBook", &HudManager::OnButtonSettingFaceBook);
  bind.Action("OnButtonSettingTwitter", &HudManager::OnButtonSettingTwitter);
}

void HudManager::OnCreated() {
  _this = this;
  show_popup_rating = RemoteSettings::GetBool(RemoteConfigConstant::show_popup_rating);
}

void HudManager::Init() {
  SaveGame::Data().dailyQuest.hadViewReward = false;
  CameraControl* camera = CameraControl::_this;
  if (!camera) return;
  // Hidden first for every runner, so that a rock shown for an earlier character does not stay
  // when the present one does not stand on it.
  camera->RockMonkey->SetActive(false);
  if (RunnerWaitsOnRock()) camera->SetActiceRockMonkey();
}

bool HudManager::RunnerWaitsOnRock() {
  const SaveGame& save = *SaveGame::_this;
  return MainCharacter::_this->StandsOnRock(save.GetCharacterPlaying(), save.GetSkinCharacterPlaying());
}

void HudManager::StartGameOver(bool showAds, Cause cause) {
  HudController& hud = *HudController::Instance;
  hud.isGameOver = true;
  hud.ShowPauseButton(false);
  showAdsPopup = showAds;
  _typeDie = cause;
  // A revived runner can die again, so the marks of the previous game over must not carry into
  // this one.
  hadCheckHaveOpenReward = hadCheckShowRatingDialog = hadCheckCompleteQuest = false;

  HudRelicUnlockProcess::Instance->SetRunOutRelicUnlock();
  hud.DisappearTimeShift();
  hud.DisappearActiveCoin();
  hud._boostsActive->PlayOut();
  if (HudQuestInGame::Instance) HudQuestInGame::Instance->SlideOut();
  EffectInstantGame::Instance->SetEndGame();
  OpenDarkScreen();

  // The end of an event is no death: its progress is reset and the reward opens, and the message
  // routine that would lead to a revive offer is not started.
  if (cause == Cause::EndSpecialEvent) {
    SaveGame::Data()._segementEventPass.RestAll();
    GameOver1TextDie->SetText("Complete Event!");
    hud.LoadOpenReward(Reward::_Big_coin);
  } else {
    GameOver1TextDie->SetText(DeathMessage(cause));
    // The handle is kept so that a tap can stop the wait.
    _deathMessage = Start(ShowDeathMessage());
  }
}

void HudManager::OpenDarkScreen() {
  Tween::KillAll(DarkScreen);
  DarkScreen->SetActive(true);
  FadeTo(DarkScreen, 1, kPanelSeconds).Ease(Ease::InOutQuad);
}

void HudManager::CloseDarkScreen() {
  if (!DarkScreen->IsActiveSelf()) return;
  // Ends an opening fade that is still running, so that two fades do not pull on the screen at
  // once. It is switched off just when it has become clear.
  Tween::KillAll(DarkScreen);
  FadeTo(DarkScreen, 0, kPanelSeconds).Ease(Ease::InOutQuad).OnComplete([this] { DarkScreen->SetActive(false); });
}

Routine HudManager::ShowDeathMessage() {
  CameraControl::_this->EnableBlurCamera();
  DropIn(*GameOver1Hud, *GameOver1BottomHud);
  co_await Seconds(kMessageSeconds);
  OnGameOverTapToContinue();
}

// Called by a tap or by ShowDeathMessage after its wait. Stopping the routine keeps the wait from
// continuing a second time after a tap, and both flags are cleared for the coming offer.
void HudManager::OnGameOverTapToContinue() {
  touchRevive = false;
  _isReviveAds = false;
  Stop(_deathMessage);
  LiftOut(*GameOver1Hud, *GameOver1BottomHud, [this] { CheckShowRevive(); });
}

// The price rises with each revive already made. With a start of 2 and an increase of 3 it runs 2,
// 5, 8 and so on, and after ten revives 32 is cut to 30.
int HudManager::getStarRevive() const {
  const GameDesignParam& tuning = *GameDesignParam::Instance;
  // In 64 bits, which no product of two ints outgrows; a price is never below nothing.
  const std::int64_t price = std::int64_t{tuning.star_revive_start} +
                             std::int64_t{MainCharacter::_this->_reviveTimes} * tuning.star_revive_increase;
  return static_cast<int>(std::clamp<std::int64_t>(price, 0, kHighestRevivePrice));
}

void HudManager::CheckShowRevive() {
  _canTouchSkip = false;
  _buttonCoolDown->Reset();
  // Worked out once per offer, so that the price shown, the price tested and the price charged are
  // the same.
  _starRevive = getStarRevive();
  const MainCharacter& runner = *MainCharacter::_this;
  // On the event road an offer is made whatever the distance, as long as the runner is on a road
  // whose index is not -1.
  if (OnEventRoad() && runner.CurrentRoad && runner.CurrentRoad->_currentIndexRoadTake != -1) {
    Firebase_Analytics::Analytics_revive_event_init();
    return ShowReviveOffer();
  }
  Firebase_Analytics::Analytics_revive_world_init();
  // Elsewhere the run must have reached a distance of 100, so 99 gets no offer and 100 does. A
  // newly unlocked mode gets none either.
  const bool eligible = !SaveGame::Data()._isNewUnlockMode && runner._currentDistance >= kLeastReviveDistance;
  eligible ? ShowReviveOffer() : CheckHaveOpenBoxOnce();
}

void HudManager::ShowReviveOffer() {
  const MainCharacter& runner = *MainCharacter::_this;
  Animator& animator = *runner._currentCharacterModel->_animator;
  animator.SetEnabled(true);
  animator.Play("Run");

  // With 0, 1 or 2 revives behind it the runner is offered a video, and from 3 on the stars. The
  // stars button also joins the video once the countdown has run out.
  const bool forVideo = runner._reviveTimes < kVideoRevives;
  OfferButton(*_buttonReviveAds, forVideo);
  OfferButton(*buttonReviveCoin, !forVideo);
  // Held back at first; AllowSkip brings it in when the countdown ends.
  OfferButton(*_buttonNext, false);
  starRevive->SetText(FormatN0(_starRevive));
  const int character = SaveGame::_this->GetCharacterPlaying();
  GameOverReviveName->SetText(Design()._FileVellora_Character._SheetCharacter[character].name);
  _revivePortrait->SetSprite(HudZezeza::SetSpriteAvatar(character, SaveGame::_this->GetSkinCharacterPlaying()));

  DropIn(*GameOver2Hud, *GameOver2TopHud);
  _buttonCoolDown->SetStartTime(kOfferSeconds, ButtonCoolDownManager::kDrain);
  if (_buttonCoolDown->_disableCountDown) {
    // Without a countdown there is no end to wait for, so the way out is open at once and no
    // routine is started.
    AllowSkip();
  } else {
    _checkCoolDown = Start(WatchCoolDown());
  }
}

Routine HudManager::WatchCoolDown() {
  while (!_buttonCoolDown->IsComplete()) {
    // Takes the tap and clears it in one step, so that one tap moves the timer once and not again
    // in the next frame.
    if (std::exchange(_buttonCoolDown->canTouch, false)) {
      CharacterSoundPlay::_this->PlaySoundButton();
      _buttonCoolDown->SetTimer(kTapCut);
    }
    co_await NextFrame();
  }
  ReportNoRevive();
  Reveal(*buttonReviveCoin, kButtonFade);
  AllowSkip();
}

// Sets the flag that OnButtonTapToSkip tests as well as showing the button. The dialog calls this
// too, when the offer to buy stars closes during a run.
void HudManager::AllowSkip() {
  _canTouchSkip = true;
  Reveal(*_buttonNext, kButtonFade);
}

// Both the watching routine and the ring have to stop, or the countdown would bring in the other
// buttons while the revive is under way.
void HudManager::StopCoolDown() {
  Stop(_checkCoolDown);
  _buttonCoolDown->Stop();
  CharacterSoundPlay::_this->PlaySoundButton();
}

void HudManager::OnButtonReviveCoin() {
  // A video that was cancelled earlier must not make this look like a revive by video.
  _isReviveAds = false;
  // Blocked at once, so that a second press cannot pay twice; ReviveCharacter frees it again when
  // the stars do not suffice.
  buttonReviveCoin->SetClickable(false);
  StopCoolDown();
  OnEventRoad() ? Firebase_Analytics::Analytics_revive_event_star() : Firebase_Analytics::Analytics_revive_world_star();
  ReviveCharacter(true);
}

void HudManager::OnButtonReviveAds() {
  _isReviveAds = true;
  StopCoolDown();
  // The panel ignores touches while the video is requested, and CancelViewAds gives them back.
  SetTakesTouches(GameOver2Hud, false);
  OnEventRoad() ? Firebase_Analytics::Analytics_revive_event_Ads() : Firebase_Analytics::Analytics_revive_world_Ads();
  Reveal(*_buttonNext, kPanelSeconds);
  HudController::Instance->ShowVideoAds(HudController::TypeAds::Revive);
}

void HudManager::CompleteViewAds() { ReviveCharacter(false); }

void HudManager::CancelViewAds() {
  // The countdown was stopped for the video and is not resumed, so the way out has to be opened
  // here.
  AllowSkip();
  SetTakesTouches(GameOver2Hud, true);
}

void HudManager::ReviveCharacter(bool useStar) {
  ReportRevive(useStar);
  if (useStar) {
    double& stars = SaveGame::Data()._star;
    // With 5 stars and a price of 8 nothing is taken: the button is freed and the star dialog
    // opens for 8. With exactly 8 the revive goes ahead and leaves 0.
    if (stars < _starRevive) {
      buttonReviveCoin->SetClickable(true);
      return HudController::Instance->PopupDialogStar(_starRevive);
    }
    // Keeps GoBackToMainMenu from going on to CheckHaveOpenBoxOnce after a revive paid in stars.
    touchRevive = true;
    stars -= _starRevive;
    Firebase_Analytics::Analytics_spend_star_revive();
  }
  Start(PlayRevive());
}

void HudManager::ReportRevive(bool useStar) const {
  using Analytics = Firebase_Analytics;
  const MainCharacter& runner = *MainCharacter::_this;
  // _reviveTimes counts the revives already made, so the first one is reported as attempt 1.
  const int attempt = runner._reviveTimes + 1;
  if (OnEventRoad()) {
    // _pasHa is tested first and so wins when both flags are set.
    runner._pasHa   ? Analytics::Analytics_revive_3()
    : runner._pasNo ? Analytics::Analytics_revive_2()
                    : Analytics::Analytics_revive_1();
    useStar ? Analytics::Analytics_Ads_Event_revive_star(attempt) : Analytics::Analytics_Ads_Event_revive_Ads(attempt);
    return;
  }
  // Chosen by the price in stars and not by the attempt; a price outside 1 to 3 sends none of the
  // three.
  if (_starRevive == 1) Analytics::Analytics_1rd_Renive();
  if (_starRevive == 2) Analytics::Analytics_2rd_Renive();
  if (_starRevive == 3) Analytics::Analytics_3rd_Revive();
  useStar ? Analytics::Analytics_Ads_Normal_revive_star(attempt) : Analytics::Analytics_Ads_Normal_revive_Ads(attempt);
}

Routine HudManager::PlayRevive() {
  CameraControl::_this->DisableBlurCamera();
  LiftOut(*GameOver2Hud, *GameOver2TopHud);
  FadeIn(EffectTransition, kPanelSeconds);
  co_await Seconds(kPanelSeconds);
  // Done while the transition covers the screen, so that the change of the road and runner is not
  // seen.
  SegmentManager::_this->SetRevive();
  FadeOut(EffectTransition, kPanelSeconds);
  // Waits in real time, which does not depend on the time scale.
  co_await RealSeconds(kPanelSeconds);
  // Applies to a revive by video alone, which is why OnButtonReviveCoin clears the flag.
  if (_isReviveAds) HudController::Instance->SetReadyEffectStart();
}

void HudManager::OnButtonTapToSkip() {
  // The button can be on screen before skipping is allowed, since OnButtonReviveAds shows it
  // without setting the flag.
  if (!_canTouchSkip) return;
  CharacterSoundPlay::_this->PlaySoundButton();
  ReportNoRevive();
  GoBackToMainMenu();
}

void HudManager::GoBackToMainMenu() {
  LiftOut(*GameOver2Hud, *GameOver2TopHud, [this] {
    // Big coins collected in the run open their reward first, whatever touchRevive says. Without
    // them the boxes are checked, unless stars were paid for a revive.
    if (MainCharacter::_this->_numBigCoin > 0) {
      HudController::Instance->LoadOpenReward(Reward::_Big_coin);
    } else if (!touchRevive) {
      CheckHaveOpenBoxOnce();
    }
  });
}

}  // namespace vellora
