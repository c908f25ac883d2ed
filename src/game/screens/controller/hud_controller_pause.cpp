/*
 * Pauses and resumes a run and drives the boost buttons shown during it. Pausing clears the run's
 * overlays, stops time and opens the challenges page; resuming brings the overlays back and starts
 * a countdown, and only its end restores the time scale and the runner's control. _touchPause
 * spans that whole stretch, while _isPauseGame is cleared as soon as the countdown starts. The
 * boost buttons spend counts held directly in the save, and spending one also ends the hint.
 */
#include "game/screens/controller/hud_controller.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/design/game_design_param.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/quests/hud_quest_in_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/road/segment_manager.h"
#include "game/run/runner/main_character.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/banners/effect_instant_game.h"
#include "game/screens/common/fades.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/screens/hud/boosts_active.h"
#include "game/screens/hud/hud_relic_unlock_process.h"

namespace vellora {
namespace {

constexpr float kCountdownHold = 0.7f;
constexpr float kCountdownFade = 0.7f;
constexpr float kCountdownGap = 0.3f;
constexpr float kWordStartY = 125;  // 500 pixels up the reference screen
constexpr float kWordRestY = 180;

constexpr float kButtonFade = 0.5f;
constexpr float kHintSoundEvery = 1.5f;

// The pause and boost buttons wait until the player has learnt to jump.
bool PastJumpHints() { return SegmentManager::_this->CurrentHintHighJumpPass > 1; }

}  // namespace

void HudController::OnButtonPauseClick() {
  // Stays set from the pause until the countdown has finished, so presses on the button in between
  // are ignored.
  if (_touchPause) return;
  if (HudQuestInGame::Instance) HudQuestInGame::Instance->ForceCloseQuestHud();
  OnPauseRun();
}

void HudController::OnPauseRun() {
  HudRelicUnlockProcess::Instance->SetRunOutRelicUnlock();
  DisappearTimeShift();
  DisappearActiveCoin();
  MainCharacter::_this->SetPauseSloMo();
  _boostsActive->PlayOut();
  _isPauseGame = true;
  _touchPause = true;
  CharacterSoundPlay::_this->PlaySoundButton();
  ShowPauseButton(false);
  HudManager::_this->OpenDarkScreen();
  PlayOut_TopLeft();
  PlayOut_TopRight();
  LoadChallenges(false, true);
  EffectInstantGame::Instance->FakeOut(true);
  SetReadyEffectPrepare();
  CameraControl::_this->EnableBlurCamera();
}

// Leaving the page goes two ways: back into the run if it was opened by a pause, otherwise on to
// the end of the game.
void HudController::OutHudChallenge(bool isPause) {
  if (isPause) return OnButtonResume();
  HudManager::_this->SetEndGame();
  HudManager::_this->IsEffectDoing = true;
}

void HudController::OnButtonResume() {
  PlayIn_TopLeft();
  PlayIn_TopRight();
  HudRelicUnlockProcess::Instance->SetAppearRelicUnlock();
  // Boosts return only once CurrentHintHighJumpPass is 2 or more, the same test that
  // ResumeAfterCountdown applies to the pause button.
  if (PastJumpHints()) {
    AppearTimeShift();
    AppearActiveCoin();
  }
  _boostsActive->PlayIn();
  SetReadyEffectStart();
  _isPauseGame = false;
}

void HudController::ShowPauseButton(bool show) { OfferButton(*_btPause, show); }

void HudController::SetReadyEffectPrepare() {
  // A zero scale is not recorded, so preparing twice is harmless: from 1.2 the first call stores
  // 1.2 and stops time, the second finds 0 and keeps 1.2 for the resume.
  if (Time::Scale() != 0) _lastTimeScalePrepare = Time::Scale();
  Time::SetScale(0);
}

void HudController::SetReadyEffectStart() {
  // A countdown still running is stopped first; two at once would both write the same text and
  // both resume the run.
  Stop(ReadyEffectCoroutine);
  HudManager::_this->CloseDarkScreen();
  ReadyEffectCoroutine = Start(PlayAnimReadyEffectStart());
}

// Each word takes 0.7 s of hold and 0.3 s of gap, so the four words last about 4 s. The waits use
// real seconds because the time scale is 0 throughout.
Routine HudController::PlayAnimReadyEffectStart() {
  static constexpr const char* kWords[] = {"3", "2", "1", "ready!"};
  MainCharacter::_this->_isCanControl = false;
  Time::SetScale(0);
  ReadyEffectPannel->SetActive(true);
  for (const char* word : kWords) {
    ShowCountdownWord(word);
    co_await RealSeconds(kCountdownHold);
    Tween::Fade(ReadyEffectText, 0.0f, kCountdownFade).Ease(Ease::OutQuart);
    co_await RealSeconds(kCountdownGap);
  }
  ResumeAfterCountdown();
}

void HudController::ShowCountdownWord(const char* word) {
  // The previous word's fade lasts 0.7 s but the gap only 0.3 s, so it is still running here and
  // would pull the new word's alpha down.
  Tween::KillAll(ReadyEffectText);
  ReadyEffectText->SetText(word);
  ReadyEffectText->SetAlpha(0.5f);
  PlaceAtY(ReadyEffectText, kWordStartY);
  Tween::LocalMoveY(ReadyEffectText, kWordRestY, kCountdownHold).Ease(Ease::OutQuart);
  Tween::Fade(ReadyEffectText, 1.0f, kCountdownHold).Ease(Ease::OutQuart);
}

void HudController::ResumeAfterCountdown() {
  Time::SetScale(_lastTimeScalePrepare);
  ReadyEffectPannel->SetActive(false);
  HudManager::_this->touchRevive = false;
  MainCharacter::_this->_isCanControl = true;
  MainCharacter::_this->ResumePauseSlomo();
  // A countdown can also run without a pause before it. It then stops here, because the pause
  // button, the blur and the instant effect were not changed by OnPauseRun.
  if (!std::exchange(_touchPause, false)) return;
  ShowPauseButton(PastJumpHints());
  CameraControl::_this->DisableBlurCamera();
  EffectInstantGame::Instance->FakeIn(false);
}

void HudController::AppearTimeShift() { ShowBoostButton(_btTimeShift, SaveGame::Data()._numTimeShift); }

void HudController::AppearActiveCoin() {
  if (!SegmentManager::_this->_isSpecialEvent) ShowBoostButton(_btActiveCoin, SaveGame::Data()._numActiveCoin);
}

void HudController::DisappearTimeShift() { HideBoostButton(_btTimeShift); }

void HudController::DisappearActiveCoin() { HideBoostButton(_btActiveCoin); }

void HudController::ShowBoostButton(const BoostButton& boost, int held) {
  // A copy of the handle, so that the fade's callback does not depend on the boost reference.
  const Ref<ui::Button> button = boost.button;
  if (!SaveGame::Data().IsTutorialComplete() || button->IsActiveSelf()) return;
  // Clicks are refused until the fade-in ends. Interactable is separate and follows the stock:
  // with 0 held the button still appears, but cannot be used.
  button->SetClickable(false);
  button->SetInteractable(held > 0);
  boost.count->SetText(FormatN0(held));
  FadeIn(button, kButtonFade, [button] { button->SetClickable(true); });
}

void HudController::HideBoostButton(const BoostButton& boost) {
  if (!boost.button->IsActiveSelf()) return;
  boost.button->SetClickable(false);
  FadeOut(boost.button, kButtonFade);
}

// held refers to the count in the save, so the decrement changes the save data itself. With 1 held
// the label becomes 0, the button is disabled and the result is true; the next call returns false
// and changes nothing.
bool HudController::SpendBoost(const BoostButton& boost, int& held) {
  if (held <= 0) return false;
  boost.count->SetText(FormatN0(--held));
  boost.button->SetInteractable(held > 0);
  Stop(_playHint);
  // The stopped hint routine never reaches its own last line, so the hint has to be hidden here.
  _parTimeShift->SetActive(false);
  return true;
}

void HudController::OnButtonTimeShift() {
  MainCharacter& runner = *MainCharacter::_this;
  // The runner is asked first, so no boost is spent when the slowdown cannot start.
  if (runner.CanStarSlow() && SpendBoost(_btTimeShift, SaveGame::Data()._numTimeShift)) runner.StarSlow();
}

void HudController::OnButtonActiveCoin() {
  if (SpendBoost(_btActiveCoin, SaveGame::Data()._numActiveCoin)) MainCharacter::_this->StarCoinMagnet();
}

void HudController::SetActiveHint() {
  // The hint object being active doubles as the sign that a hint is running, which keeps a second
  // routine from starting.
  if (!_parTimeShift->IsActiveSelf()) _playHint = Start(PlayHintSlow());
}

Routine HudController::PlayHintSlow() {
  _parTimeShift->SetActive(true);
  co_await Seconds(1);
  float nextSound = 0;
  for (float played = 0; played <= GameDesignParam::Instance->_timeDelayHintSlo; played += Time::Delta()) {
    // The first sound comes at 0 and each later one at least 1.5 s after the last; with a hint
    // time of 4 that is roughly 0, 1.5 and 3.
    if (played >= nextSound) {
      CharacterSoundPlay::_this->PlaySoundScore();
      nextSound = played + kHintSoundEvery;
    }
    co_await NextFrame();
  }
  _parTimeShift->SetActive(false);
}

void HudController::OnButtonRevice() { HudManager::_this->OnButtonReviveCoin(); }

void HudController::OnButtonReviceAds() { HudManager::_this->OnButtonReviveAds(); }

void HudController::OnButtonSkipRevice() { HudManager::_this->OnButtonTapToSkip(); }

}  // namespace vellora
