/*
 * Reacts when the application loses or regains focus. Leaving queues local notifications for timed
 * rewards and opens the pause screen if a run, or a late enough tutorial step, is under way. Both
 * directions also advance the state in _varLike, which times a visit to an outside page and
 * credits it to the like or the rating request. The due times come from the save, and every
 * notification goes through NotifyAt.
 */
#include "game/screens/controller/hud_controller.h"

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/ui/widgets.h"
#include "game/foundation/save/save_game.h"
#include "game/run/camera/camera_control.h"
#include "game/run/runner/main_character.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/game_over/hud_manager.h"
#include "game/services/notifications/mobile_notifications_manager.h"

namespace vellora {
namespace {

constexpr double kLeastVisitSeconds = 3;  // a shorter stay on an outside page does not count
constexpr int kLikeOffered = 1;

}  // namespace

void HudController::OnFocus(bool focused) {
  // Before Init there is no save to consult.
  if (!_pushLocalNotification) return;
  const bool paused = !focused;
  // Both checks share _varLike, so the order decides who gets a return: the first one that asks
  // puts the state back to kIdle and the other then sees nothing.
  ProcessingLikeKong(paused);
  ProcessingRatting(paused);
  if (paused) {
    PushLocalNotify();
    PauseForBackground();
  } else {
    ResetTime();
  }
}

void HudController::PauseForBackground() {
  const ui::Group* jumpHint = HudManager::_this->TutorialHintHighJumpAll;
  // Stopped time, a visible jump hint, the countdown panel or an open dialog each rule out the
  // pause screen. The hint group may be null and then counts as not shown.
  if (Time::Scale() <= 0 || (jumpHint && jumpHint->IsActive()) || ReadyEffectPannel->IsActive() || IsDialogShown())
    return;
  const bool running = _isPlayGame && !MainCharacter::_this->IsDie() && CameraControl::_this->IsValidForPauseHud();
  const bool learning =
      TutorialControl::_this->IsTutorial && SaveGame::Data().StateTutorial >= SaveGame::StateTutorial::Jump2;
  if (running || learning) OnButtonPauseClick();
}

// One visit gives at most one true. Leaving at 12:00:00 and returning at 12:00:05 gives 5 > 3, so
// true; returning at 12:00:02 gives false, and the state is back at kIdle all the same.
bool HudController::ReturnedFromOutsidePage(bool paused) {
  if (paused && _varLike._state == varLikeConfig::kPageOpened) {
    _varLike = {varLikeConfig::kAway, Clock::UtcNow()};
  } else if (!paused && _varLike._state == varLikeConfig::kAway) {
    _varLike._state = varLikeConfig::kIdle;
    return (Clock::UtcNow() - _varLike._timePressYes).TotalSeconds() > kLeastVisitSeconds;
  }
  return false;
}

void HudController::ProcessingLikeKong(bool paused) {
  if (SaveGame::Data()._stateLikeFB != kLikeOffered) return;
  if (ReturnedFromOutsidePage(paused) && IsDialogShown()) _dialog->ThankforRate();
}

void HudController::ProcessingRatting(bool paused) {
  if (SaveGame::Data().RatingState <= 0 || !ReturnedFromOutsidePage(paused)) return;
  // -1 fails the guard above, so later returns are no longer credited to the rating.
  SaveGame::Data().RatingState = -1;
  if (IsDialogShown()) _dialog->CloseDialog();
}

void HudController::PushLocalNotify() {
  PushDailyReward();
  PushFreeGift();
  PushSpecialEvent();
}

void HudController::NotifyAt(DateTime when, const std::string& text) {
  // The manager takes a delay, not a moment: a reward due at 18:00 with the clock at 15:30 is
  // passed as two and a half hours.
  _pushLocalNotification->AddNotification(text, when - Clock::Now());
}

void HudController::PushDailyReward() {
  const auto& quest = SaveGame::Data().dailyQuest;
  if (quest.QuestState == SaveGame::enumQuestState::Doing) return;
  NotifyAt(quest.TimeToReset, "Daily Challenge is ON! Come back and claim your reward!");
}

void HudController::PushFreeGift() {
  const auto& gift = SaveGame::Data()._freeGift;
  if (gift._state == SaveGame::FreeGift::Status::COOL_DOWN) NotifyAt(gift._timeNext, "Free Gift is ready! Hurry!");
}

void HudController::PushSpecialEvent() {
  const auto& event = SaveGame::Data()._specialEvent;
  if (event._state == SaveGame::SpecialEvent::Status::CLOSE) NotifyAt(event._timeEnd, "New Treasure Hunt Event Opens!");
}

void HudController::PushWellcomeBonus() {
  const auto& bonus = SaveGame::Data().dailyBonus;
  if (bonus.stateBonus != SaveGame::DailyBonus::enumStateBonus::Bonus_Lock) return;
  if (bonus.dayBonus == 1) NotifyAt(bonus._timeNextBonus, "Your mystical Zezeza is ready! Hurry!");
  if (bonus.dayBonus == 2) NotifyAt(bonus._timeNextBonus, "Your gold chest is ready! Hurry!");
}

void HudController::AskPushNotification() {
  auto& save = SaveGame::Data();
  // The flag is set below, so permission is requested once for as long as the save keeps it.
  if (save.isShowAskNotify) return;
  _pushLocalNotification->AllowNotify();
  save.enabledNotify = true;
  save.isShowAskNotify = true;
}

}  // namespace vellora
