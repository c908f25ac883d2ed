#include "engine/ui/interface.h"
#include "playtest/player.h"

namespace vellora {
namespace {

constexpr const char* kQuitQuestion = "Do you want to quit this game?";
constexpr const char* kKeys[] = {"Escape", "Left", "Right", "Space"};
constexpr float kLongestWait = 1.5f;

}  // namespace

void Player::Monkey(int actions) {
  for (int i = 0; i < actions; ++i) {
    if (Sees(kQuitQuestion)) {
      // Only "No" may be pressed, and only once it has come to rest.
      Wait(1);
      if (Sees(kQuitQuestion)) Tap("No");
      Wait(1);
    } else {
      MonkeyAction();
    }
  }
}

void Player::MonkeyAction() {
  const int roll = _whim.Range(0, 100);
  const std::vector<ui::ReachableButton> buttons = ui::ReachableButtons();
  if (roll < 45 && !buttons.empty()) {
    TapAt(buttons[_whim.Range(0, static_cast<int>(buttons.size()))].point);
  } else if (roll < 60) {
    TapAt(RandomPoint());
  } else if (roll < 68) {
    const Vec2 from = RandomPoint();
    Drag(from, RandomPoint());
  } else if (roll < 80) {
    const std::string key = kKeys[_whim.Range(0, static_cast<int>(std::size(kKeys)))];
    PressKey(key);
  } else {
    Wait(_whim.Range(0.0f, kLongestWait));
  }
}

Vec2 Player::RandomPoint() { return Screen::Size() * Vec2{_whim.Value(), _whim.Value()}; }

}  // namespace vellora
