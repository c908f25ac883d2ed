#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/text.h"
#include "engine/core/threads.h"

namespace vellora::Input {
namespace {

constexpr int kLeftKeyFinger = 1001;
constexpr int kRightKeyFinger = 1002;

using KeySet = std::set<std::string, std::less<>>;

// What arrived for one frame.
struct Arrivals {
  KeySet pressed;
  std::vector<Keystroke> keystrokes;
  std::string text;
  Vec2 wheel{0};
};

struct State {
  std::vector<Touch> touches;
  std::map<int, std::function<void()>> backKeyClaims;
  // Changes still to be shown, in the order they came.
  std::deque<Touch> queue;
  std::set<int> down;
  KeySet held;
  Arrivals now, next;
  Vec2 mouse{0};
  std::uint64_t arrivals = 0;
  bool typing = false;
  bool touchDevice = false;
} state;

bool IsKeyFinger(int id) { return id == kLeftKeyFinger || id == kRightKeyFinger; }

void FeedKeyFinger(int id, bool down) {
  const Vec2 middleOfHalf = Screen::Size() * Vec2(id == kLeftKeyFinger ? 0.25f : 0.75f, 0.5f);
  FeedFinger(id, down ? TouchPhase::Began : TouchPhase::Ended, middleOfHalf);
}

bool IsLeftKey(std::string_view key) { return key == "LEFT" || key == "A"; }
bool IsRightKey(std::string_view key) { return key == "RIGHT" || key == "D"; }
bool IsBothKey(std::string_view key) { return key == "SPACE" || key == "UP"; }

// A steering key's finger follows that key. The jump key lifts both fingers and sets both down; when it is let go, a
// steering key that is still held presses anew.
void FeedKeyAsFingers(std::string_view key, bool down) {
  const auto anyHeld = [](auto isKey) { return std::ranges::any_of(state.held, isKey); };
  if (IsBothKey(key)) {
    FeedKeyFinger(kLeftKeyFinger, false);
    FeedKeyFinger(kRightKeyFinger, false);
    if (down || anyHeld(IsLeftKey)) FeedKeyFinger(kLeftKeyFinger, true);
    if (down || anyHeld(IsRightKey)) FeedKeyFinger(kRightKeyFinger, true);
  } else if (IsLeftKey(key) || IsRightKey(key)) {
    // Steering while the jump key is still down takes over from it.
    if (down && std::erase_if(state.held, IsBothKey) > 0) {
      FeedKeyFinger(kLeftKeyFinger, false);
      FeedKeyFinger(kRightKeyFinger, false);
    }
    if (anyHeld(IsBothKey)) return;
    FeedKeyFinger(IsLeftKey(key) ? kLeftKeyFinger : kRightKeyFinger, anyHeld(IsLeftKey(key) ? IsLeftKey : IsRightKey));
  }
}

// False when the finger has already changed in this frame.
bool Show(const Touch& change) {
  const auto touch = std::ranges::find(state.touches, change.id, &Touch::id);
  if (touch == state.touches.end()) {
    state.touches.push_back(change);
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  touch->phase = change.phase;
  touch->arrival = change.arrival;
  touch->delta += change.position - touch->position;
  touch->position = change.position;
  return true;
}

// Keystrokes that came after a finger's change that waits for the next frame wait with it, so that text typed after a
// click never reaches the interface before the click does (it would go to the field that had the keyboard before).
void HoldBackKeystrokes(std::uint64_t waitingSince) {
  std::vector<Keystroke>& strokes = state.now.keystrokes;
  const auto later =
      std::ranges::find_if(strokes, [&](const Keystroke& stroke) { return stroke.arrival > waitingSince; });
  if (later == strokes.end()) return;
  std::string text;
  for (auto stroke = later; stroke != strokes.end(); ++stroke) text += stroke->text;
  state.next.text.insert(0, text);
  state.now.text.resize(state.now.text.size() - text.size());
  state.next.keystrokes.insert(state.next.keystrokes.begin(), std::make_move_iterator(later),
                               std::make_move_iterator(strokes.end()));
  strokes.erase(later, strokes.end());
}

}  // namespace

std::span<const Touch> Touches() { return state.touches; }
bool HasTouchDevice() { return state.touchDevice; }
void SetHasTouchDevice(bool present) { state.touchDevice = present; }

bool KeyPressed(std::string_view name) { return state.now.pressed.contains(ToUpper(name)); }
bool KeyTyped(std::string_view name) {
  return std::ranges::find(state.now.keystrokes, ToUpper(name), &Keystroke::key) != state.now.keystrokes.end();
}
bool KeyHeld(std::string_view name) { return state.held.contains(ToUpper(name)); }

std::span<const Keystroke> Keystrokes() { return state.now.keystrokes; }
const std::string& TypedText() { return state.now.text; }
void SetTyping(bool typing) { state.typing = typing; }
bool IsTyping() { return state.typing; }

Vec2 MousePosition() { return state.mouse; }
Vec2 Wheel() { return state.now.wheel; }

void FeedFinger(int id, TouchPhase phase, Vec2 position) {
  const Touch change{
      .id = id, .phase = phase, .position = position, .fromKey = IsKeyFinger(id), .arrival = ++state.arrivals};
  if (id == kMouseFinger) state.mouse = position;
  // Only a lifted finger can begin, and only one that is down can do anything else.
  if ((phase == TouchPhase::Began) == state.down.contains(id)) return;
  if (phase == TouchPhase::Began) state.down.insert(id);
  if (change.IsOver()) state.down.erase(id);
  state.queue.push_back(change);
}

void FeedKey(std::string_view name, bool down) {
  const std::string key = ToUpper(name);
  if (down) state.next.keystrokes.push_back({.key = key, .arrival = ++state.arrivals});
  const bool changed = down ? state.held.insert(key).second : state.held.erase(key) > 0;
  if (!changed) return;
  if (down) state.next.pressed.insert(key);
  if (!down || !state.typing) FeedKeyAsFingers(key, down);
}

void FeedText(std::string_view text) {
  state.next.text += text;
  state.next.keystrokes.push_back({.text = std::string(text), .arrival = ++state.arrivals});
}
void FeedMouseMove(Vec2 position) { FeedFinger(kMouseFinger, TouchPhase::Moved, position); }
void FeedWheel(Vec2 notches) { state.next.wheel += notches; }

void ReleaseAll() {
  state.held.clear();
  state.queue.clear();
  state.down.clear();
  for (Touch touch : state.touches) {
    if (touch.IsOver()) continue;
    touch.phase = TouchPhase::Canceled;
    state.queue.push_back(touch);
  }
}

int ClaimBackKey(std::function<void()> onBack) {
  const int claim = state.backKeyClaims.empty() ? 1 : state.backKeyClaims.rbegin()->first + 1;
  state.backKeyClaims[claim] = std::move(onBack);
  return claim;
}

void ReleaseBackKey(int claim) { state.backKeyClaims.erase(claim); }

void BeginFrame() {
  state.now = std::exchange(state.next, {});
  if (!state.backKeyClaims.empty() && state.now.pressed.erase("ESCAPE") > 0) {
    MainThread::Post(state.backKeyClaims.rbegin()->second);
  }
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  // Stopping at the first change that must wait keeps the order, and so keeps the jump key's two presses together.
  while (!state.queue.empty() && Show(state.queue.front())) state.queue.pop_front();
  if (!state.queue.empty()) HoldBackKeystrokes(state.queue.front().arrival);
}

void Reset() { state = {}; }

}  // namespace vellora::Input
