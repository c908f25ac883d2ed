// What the player's fingers, mouse and keys did this frame. Positions are pixels from the bottom left.
//
// The mouse is a finger. Left and Right (A and D) are a finger on each half of the screen, and Space or Up both at
// once. A finger changes phase at most once a frame, so a press and a release in one frame are seen one after the
// other.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace vellora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};
  // A key stands in for this finger: it steers, and the interface should not treat it as a pointer.
  bool fromKey = false;
  // Where this change came among the frame's fingers and keystrokes; a later one is larger.
  std::uint64_t arrival = 0;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

namespace Input {

inline constexpr int kMouseFinger = 1000;

std::span<const Touch> Touches();
bool HasTouchDevice();

// Keys go by their SDL names: "Escape", "Return", "Backspace", "Tab", "F1", "A".
bool KeyPressed(std::string_view name);
// Also true when the held key repeats, for editing text.
bool KeyTyped(std::string_view name);
bool KeyHeld(std::string_view name);

// One step of editing text: characters typed, or else a key that went down or repeated, by its upper-case name.
// A fast typist puts several into one frame, and their order matters ("ab", Backspace, "c" is "ac").
struct Keystroke {
  std::string text;
  std::string key;
  std::uint64_t arrival = 0;  // in the same count as Touch::arrival
};
// This frame's, in the order they came.
std::span<const Keystroke> Keystrokes();
inline bool BackPressed() { return KeyPressed("Escape"); }

// For a screen that lies over the whole game: until the claim is released, the back key calls the latest claimant's
// `onBack` and nobody else sees it.
int ClaimBackKey(std::function<void()> onBack);
void ReleaseBackKey(int claim);

const std::string& TypedText();
// While a text field has the keyboard, keys are not fingers.
void SetTyping(bool typing);
bool IsTyping();

Vec2 MousePosition();
// Notches this frame; up and right are positive.
Vec2 Wheel();

// Events from the window or from a script. They show from the next frame on.
void FeedFinger(int id, TouchPhase phase, Vec2 position);
void FeedKey(std::string_view name, bool down);
void FeedText(std::string_view text);
void FeedMouseMove(Vec2 position);
void FeedWheel(Vec2 notches);
void SetHasTouchDevice(bool present);
// Cancels every finger and lifts every key, as when focus is lost.
void ReleaseAll();
// Whether SDL knows a key of this name.
bool IsKeyName(std::string_view name);

// Takes the window's events: input, size, focus and closing.
void PollWindow();

// For the frame loop.
void BeginFrame();
void Reset();

}  // namespace Input
}  // namespace vellora
