#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "game/run/runner/main_character.h"
#include "game/run/tutorial/tutorial_control.h"
#include "game/screens/controller/hud_controller.h"
#include "playtest/autopilot.h"
#include "playtest/ledger.h"
#include "playtest/player.h"

namespace vellora {
namespace {

constexpr const char* kQuitQuestion = "Do you want to quit this game?";
constexpr const char* kKeys[] = {"Escape", "Escape", "Left", "Right", "Space", "Return"};
constexpr const char* kWords[] = {"ann", "a long password", "'\"<\u00e9>"};
constexpr float kLongestWait = 1.5f;
constexpr float kLongestHold = 8;

constexpr int kMostActionsToARun = 1500;
constexpr double kSecondsOfARun = 8;
constexpr double kDistanceOfARun = 20;

bool IsRunning() { return Autopilot::IsRunLive() && !HudController::Instance->_isPauseGame; }

// A page of the menu's tabs is one, wherever it lies in the stack: it is drawn over the run even from beneath it.
bool IsAPageOverTheRun() {
  using Status = HudController::ScreenStatus;
  if (!IsRunning() || TutorialControl::_this->IsTutorial) return false;
  const HudController& hud = *HudController::Instance;
  const Status top = hud.GetLastScreenStatus();
  const bool hasATab = std::ranges::any_of(hud.Screens(), [](Status status) {
    return status == Status::_ZEZEZA || status == Status::_UPGRADE || status == Status::_SHOP ||
           status == Status::_SETTING;
  });
  return hasATab || (top != Status::_PLAYGAME && top != Status::_DIALOG);
}

}  // namespace

void Player::Monkey(int actions) {
  for (int i = 0; i < actions; ++i) {
    const Ledger before;
    Sees(kQuitQuestion) ? DeclineToQuit() : MonkeyAction();
    Ledger().Audit(before);
    if (IsAPageOverTheRun()) throw PlayFailure("a run is going on under the menu");
  }
}

void Player::FindNewRun() {
  bool oldRunIsOver = false;
  for (int i = 0; i < kMostActionsToARun; ++i) {
    oldRunIsOver |= !Autopilot::IsRunLive();
    if (IsRunning()) {
      const double from = MainCharacter::_this->_currentDistance;
      Autopilot().Play(*this, kSecondsOfARun);
      const bool hasMoved = MainCharacter::_this->_currentDistance > from + kDistanceOfARun;
      // A run that was revived has moved too, but did not start from nothing.
      if (oldRunIsOver && from < kDistanceOfARun && hasMoved) return;
      if (hasMoved && TutorialControl::_this->IsTutorial) continue;
      if (hasMoved && IsRunning()) Autopilot().Stumble(*this);
    }
    Monkey(1);
  }
  throw PlayFailure("no new run could be started");
}

// Only "No" may be pressed, and only once it has come to rest.
void Player::DeclineToQuit() {
  Wait(1);
  if (Sees(kQuitQuestion)) Tap("No");
  Wait(1);
}

void Player::MonkeyAction() {
  const int roll = _whim.Range(0, 100);
  const std::vector<ui::ReachableButton> buttons = ui::ReachableButtons();
  if (roll % 5 == 0 && IsRunning()) {
    // Runs would take up nearly all its time, if it did not often steer off the road.
    const std::string key = roll % 2 ? "Left" : "Right";
    Input::FeedKey(key, true);
    Wait(_whim.Range(0.0f, kLongestHold));
    Input::FeedKey(key, false);
    Frame();
  } else if (roll < 45 && !buttons.empty()) {
    TapAt(buttons[_whim.Range(0, static_cast<int>(buttons.size()))].point);
  } else if (roll < 60) {
    TapAt(RandomPoint());
  } else if (roll < 68) {
    const Vec2 from = RandomPoint();
    Drag(from, RandomPoint());
  } else if (roll < 80) {
    const std::string key = kKeys[_whim.Range(0, static_cast<int>(std::size(kKeys)))];
    PressKey(key);
  } else if (roll < 83) {
    Input::FeedText(kWords[_whim.Range(0, static_cast<int>(std::size(kWords)))]);
    Frame();
  } else {
    Wait(_whim.Range(0.0f, kLongestWait));
  }
}

Vec2 Player::RandomPoint() { return Screen::Size() * Vec2{_whim.Value(), _whim.Value()}; }

}  // namespace vellora
