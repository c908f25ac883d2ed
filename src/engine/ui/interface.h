// The interface as a whole: what the engine calls each frame, and what can be seen and tapped at this moment.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/geometry.h"

namespace vellora {
class Object;
}

namespace vellora::ui {

class Button;

// Registers the layout elements and the widgets.
void RegisterTypes();

// Hands this frame's touches and typing to the widgets; call it before the frame hooks.
void HandleInput();
// Runs layouts, scrolls and idle motion; call it after the frame hooks.
void Arrange();
// Arranges one tree at once, for code that measures what it has just filled.
void ArrangeNow(Object& root);
// Draws every canvas into the current frame.
void Draw();
// Readies the pictures and glyphs of a tree, hidden parts included, at each of `zooms` of its size, so that the frame
// that first shows them does not have to: drawing an SVG or opening a page of the atlas takes milliseconds.
void Rehearse(Object& root, std::initializer_list<float> zooms = {1});

// The topmost object that would take a tap at `pixels`; empty when the tap would reach the game.
Ref<Object> HitTest(Vec2 pixels);

// An active interface object that is neither faded out, clipped away nor off the screen.
struct Visible {
  Ref<Object> object;
  std::string name;
  std::string text;  // without tags; empty when it shows none
  Box box;           // pixels from the bottom left, cut to what shows
};

struct ReachableButton {
  Ref<Button> button;
  std::string name;
  std::string text;  // its own and that of all inside it
  Vec2 point;        // where a tap reaches it: its centre, unless that is covered
};

// All in drawing order, so the last is on top.
std::vector<Visible> VisibleObjects();
std::vector<std::string> VisibleTexts();
std::vector<ReachableButton> ReachableButtons();

}  // namespace vellora::ui
