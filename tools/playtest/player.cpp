/*
 * Steps the game one fixed-length frame at a time and turns taps, drags and key presses into fed
 * input events. RunFrame is called only in Frame, so waits and gestures share its checks for a
 * quit and for new faults. Locate resolves a target, for Tap to a position and for Sees to a yes
 * or no. Input is fed first and a frame run after it, so that the game gets to handle it.
 */
#include "playtest/player.h"

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "game/screens/loading/loading_control.h"

namespace vellora {
namespace {

constexpr int kFinger = 9;
constexpr int kFramesOfATap = 2;
constexpr int kFramesOfASwipe = 12;
constexpr double kLongestBoot = 180;

GameOptions AwayFromTheDesktop(GameOptions options) {
  options.desktop = false;
  return options;
}

// How well a thing on screen fits the target: 0 not at all, 1 in part, 2 exactly.
int Fit(const std::string& target, const std::string& name, const std::string& text) {
  if (target.starts_with('@')) return name == target.substr(1) ? 2 : 0;
  return text == target ? 2 : text.find(target) != text.npos;
}

}  // namespace

// _faults takes its count after _game is built, so earlier faults are not blamed on the first
// frame. The whim gets the complemented seed, so that it does not start from the same seed as
// Random.
Player::Player(const PlayOptions& options)
    : _game(AwayFromTheDesktop(options.game)),
      _frameSeconds(1 / options.frameRate),
      _whim(~options.seed),
      _soundListener(Audio::Started().Connect([this](const SoundClip& clip) { _sounds.emplace_back(clip.Name()); })),
      _faults(Log::FaultCount()) {
  Clock::Simulate(options.now);
  Random::Seed(options.seed);
}

Player::~Player() { Audio::Started().Disconnect(_soundListener); }

void Player::Frame() {
  if (_quit) throw PlayFailure("the game has quit");
  _game.RunFrame(_frameSeconds);
  if (Application::IsQuitting()) Quit();
  // Storing the new count makes a fault throw once, not again in each later frame.
  if (std::exchange(_faults, Log::FaultCount()) != Log::FaultCount()) throw PlayFailure("the game logged a fault");
}

void Player::Wait(double seconds) {
  // Stopping on _quit lets the wait end quietly; without it the next Frame would throw.
  WaitFor([this] { return _quit; }, seconds);
}

bool Player::WaitFor(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last: 0.5 seconds at 60
  // frames a second allow 30 frames and 31 tests.
  for (long frames = std::lround(seconds / _frameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Player::Boot() {
  bool shown = false;
  // A missing loading screen counts as loaded only after one has been seen, since Instance can
  // also be null before it appears.
  const auto hasLoaded = [&] {
    const LoadingControl* loading = LoadingControl::Instance;
    shown |= loading != nullptr;
    return shown && (!loading || loading->IsGone() || (loading->_percentLoading >= 100 && Sees("@accept")));
  };
  if (!WaitFor(hasLoaded, kLongestBoot)) throw PlayFailure("the loading screen has not gone");
}

void Player::WaitUntilVisible(const std::string& target, double seconds) {
  if (!WaitFor([&] { return Sees(target); }, seconds)) throw PlayFailure(fmt::format("{} did not appear", target));
}

// Of several that fit, an exact fit wins, then a button that a tap would reach, then the topmost.
std::optional<Vec2> Player::Locate(const std::string& target) const {
  std::optional<Vec2> point;
  int best = 1;
  const auto consider = [&](int fit, bool reachable, Vec2 at) {
    // Ranks run from 2, a partial fit, to 5, an exact fit on a reachable button. A partial fit on
    // such a button gets 3 and loses to an exact fit elsewhere with 4. Equal ranks replace, so the
    // later one in a list wins.
    const int rank = fit * 2 + reachable;
    if (fit == 0 || rank < best) return;
    best = rank;
    point = at;
  };
  for (const ui::Visible& seen : ui::VisibleObjects())
    consider(Fit(target, seen.name, seen.text), false, seen.box.Centre());
  if (!point) return point;
  for (const ui::ReachableButton& button : ui::ReachableButtons())
    consider(Fit(target, button.name, button.text), true, button.point);
  return point;
}

void Player::Tap(const std::string& target) {
  const std::optional<Vec2> point = Locate(target);
  if (!point) throw PlayFailure(fmt::format("{} is not visible", target));
  TapAt(*point);
}

void Player::TapAt(Vec2 point) {
  Input::FeedFinger(kFinger, TouchPhase::Began, point);
  Wait(kFramesOfATap * _frameSeconds);
  Input::FeedFinger(kFinger, TouchPhase::Ended, point);
  Frame();
}

void Player::Drag(Vec2 from, Vec2 to) {
  Input::FeedFinger(kFinger, TouchPhase::Began, from);
  for (int i = 1; i <= kFramesOfASwipe; ++i) {
    // A frame before each move lets the press, and then each step, be handled by itself. Step 3 of
    // 12 lies a quarter of the way.
    Frame();
    Input::FeedFinger(kFinger, TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / kFramesOfASwipe));
  }
  Frame();
  Input::FeedFinger(kFinger, TouchPhase::Ended, to);
  Frame();
}

void Player::PressKey(const std::string& name) {
  Input::FeedKey(name, true);
  Wait(kFramesOfATap * _frameSeconds);
  Input::FeedKey(name, false);
  Frame();
}

void Player::SetFocus(bool focused) {
  if (!focused) Input::ReleaseAll();
  Application::SetFocus(focused);
  Frame();
}

Display& Player::OffscreenDisplay() {
  if (!_display)
    _display.emplace(DisplayOptions{"Vellora", Screen::Width(), Screen::Height(), false, /*offscreen=*/true});
  return *_display;
}

void Player::Shot(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  OffscreenDisplay().Draw();
  OffscreenDisplay().ReadBack().SavePng(file);
}

void Player::Quit() {
  // The exchange makes _game.Quit run once at most, though both Frame and a script may ask for it.
  if (!std::exchange(_quit, true)) _game.Quit();
}

}  // namespace vellora
