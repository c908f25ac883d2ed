/*
 * Fills the challenge panel and dismisses it. Init shows either the control hints or the quest
 * list, and refreshes the quest texts, multiplier and level only for the list. A tap starts
 * SlideOut, which at the end of its fade switches the panel off and hands over to the controller.
 */
#include "game/rewards/quests/hud_challenges.h"

#include <fmt/format.h>

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/rewards/quests/quest_hud_manager.h"
#include "game/run/road/segment_manager.h"
#include "game/run/sound/character_sound_play.h"
#include "game/screens/controller/hud_controller.h"
#include "game/screens/game_over/hud_manager.h"

namespace vellora {
namespace {

constexpr float kSlideOut = 0.5f;
constexpr float kSlideDistance = 300;
constexpr int kLastTwoDigitGroup = 98;
constexpr float kThreeDigitScale = 0.88f;

}  // namespace

void HudChallenges::Bind(Binder& bind) {
  bind.Sibling(_canvasGroupChallengeHud);
  bind.Child("list", QuestHudManagerChallenge);
  bind.Child("heading", ChallengeText);
  bind.Child("multiplier", ChallengeHudScoreMulti);
  bind.Child("level", ChallengeHudGroupQuestLevel);
  bind.Child("badge", ChallengeHudCanvasGroupIcon);
  bind.Child("prize", ChallengeHudCanvasGroupText);
  bind.Child("resume", ChallengeHudButtonTapToContinue);
  bind.Child("continueCaption", _continueCaption);
  bind.Child("resumeCaption", _txtTapToResume);
  bind.Child("top", _rectTop);
  bind.Child("bottom", _rectBottom);
  bind.Child("howToPlay", _rectTutorial);
  bind.Action("OnButtonChallengeTapToContinue", &HudChallenges::OnButtonChallengeTapToContinue);
}

void HudChallenges::Init(bool isPause, bool disTap) {
  // Either condition is enough: a finished tutorial still counts as learning while the high-jump
  // count is 0 or 1.
  const bool stillLearning =
      !SaveGame::Data().IsTutorialComplete() || SegmentManager::_this->CurrentHintHighJumpPass <= 1;
  const bool showsControls = isPause && stillLearning;
  _rectTop->SetActive(!showsControls);
  _rectBottom->SetActive(!showsControls);
  _rectTutorial->SetActive(showsControls);
  _txtTapToResume->SetActive(isPause);
  // With the control hints the button is on even when `disTap` is set, so a tap can still end the
  // pause.
  ChallengeHudButtonTapToContinue->SetActive(showsControls || !disTap);
  if (showsControls) return;

  QuestHudManagerChallenge->InitText(isPause);
  // Comes before ShowLevel, which prints `NextMultiScore` from the same object.
  SaveGame::_this->ConfigCurrentMultiScore();
  ShowLevel(QuestHudManager::AreAllDone());
}

// After a run, the cue waits until the ticks have been shown and a tap counts.
void HudChallenges::OnFrame() {
  _continueCaption->SetActive(!_txtTapToResume->IsActiveSelf() && _canvasGroupChallengeHud->Interactable());
}

void HudChallenges::ShowLevel(bool beyondLast) const {
  const int group = SaveGame::Data().currentQuestGroup;
  ChallengeHudScoreMulti->SetText(fmt::format("{}", SaveGame::_this->NextMultiScore));
  // Groups count from 0: group 4 shows as 5, or as 6 with `beyondLast`.
  ChallengeHudGroupQuestLevel->SetText(std::to_string(group + (beyondLast ? 2 : 1)));
  ChallengeHudGroupQuestLevel->Owner().SetLocalScale(group > kLastTwoDigitGroup ? kThreeDigitScale : 1);
}

void HudChallenges::OnButtonChallengeTapToContinue() {
  // Hidden at once, so a second tap cannot start another SlideOut during this one.
  ChallengeHudButtonTapToContinue->SetActive(false);
  CharacterSoundPlay::_this->PlaySoundButton();
  // The pause flag is read now and passed by value, so a change during the slide does not alter
  // what the controller is told.
  Start(SlideOut(HudController::Instance->_touchPause));
}

Routine HudChallenges::SlideOut(bool isPause) {
  co_await NextFrame();
  Tween::KillAll(Owner());
  Tween::LocalMoveX(Owner(), kSlideDistance, kSlideOut).Ease(Ease::OutQuart);
  Tween::Fade(_canvasGroupChallengeHud, 0, kSlideOut).OnComplete([this, isPause] {
    SetActive(false);
    HudController::Instance->OutHudChallenge(isPause);
  });
}

}  // namespace vellora
