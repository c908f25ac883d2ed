/*
 * Turns a frame's touches, keystrokes and wheel into calls on widgets. HandleInput merges touches
 * and keys by arrival. A touch that begins on an object opens a Press under its finger's id, and
 * that Press gets the finger's later moves and its end, wherever the finger has gone. Keys go to
 * the focused TextInput, which each beginning touch sets or clears, so the typing state is passed
 * on to Input only after both have been worked through.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/tree.h"
#include "engine/ui/widgets.h"

namespace vellora::ui {
namespace {

// In pixels of the reference window. A press becomes a drag at the first; at the second it is a swipe, not a tap.
constexpr float kDragDistance = 12;
constexpr float kSwipeDistance = 60;

// One finger, from touching down on a widget to lifting.
class Press {
 public:
  void Begin(Object& hit, Vec2 position) {
    _hit = hit;
    _button = hit.GetInParent<Button>();
    _pointer = {position, position};
    if (_button && _button->Pressed()) _button = nullptr;  // another finger holds it
    Tell(&Widget::OnPointerDown);
    if (_button) _button->Press();
  }

  // Both flags stay set once reached, even when the finger returns to its start. At a pixel scale
  // of 2 a drag begins 24 pixels away and a swipe 120.
  void Move(Vec2 position) {
    const float distance = glm::distance(position, _pointer.start) / Screen::PixelScale();
    _dragging = _dragging || distance >= kDragDistance;
    if (!_dragging || position == _pointer.position) return;

    // The stored position stands still until the drag begins, so the first delta covers the whole
    // way from the start.
    _pointer.delta = position - std::exchange(_pointer.position, position);
    _swiped = _swiped || distance >= kSwipeDistance;
    Tell(&Widget::OnPointerDrag);
    if (!_button) return;
    // Inside a scroll view a drag belongs to the scrolling: the button is let go without a click,
    // and End then finds none to release.
    if (_button->Owner().GetInParent<ScrollView>()) return std::exchange(_button, nullptr)->Release(false);
    _button->onDrag(_pointer.delta);
  }

  void End(Vec2 position, bool cancelled) {
    Tell(&Widget::OnPointerUp);
    if (!_button) return;
    // Looked up again because the finger may have left the button or something may have come to
    // cover it.
    const Object* under = HitTest(position);
    _button->Release(!cancelled && !_swiped && under && under->GetInParent<Button>() == _button);
  }

 private:
  // Tells the object that was hit and then each of its parents, so a scroll view hears of drags
  // that start on a button inside it.
  void Tell(void (Widget::*event)(const Pointer&)) const {
    for (Object* object = _hit; object; object = object->Parent()) {
      ForEachWidget(*object, [&](Widget& widget) { (widget.*event)(_pointer); });
    }
  }

  Ref<Object> _hit;
  Ref<Button> _button;
  Pointer _pointer;
  bool _dragging = false;
  bool _swiped = false;
};

std::map<int, Press> presses;

void HandleTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    Object* hit = HitTest(touch.position);
    TextInput::SetFocused(hit ? hit->Get<TextInput>() : nullptr);
    // Makes the Press below a new one, with no drag or swipe left over from an earlier touch of
    // the same id.
    presses.erase(touch.id);
    if (hit) presses[touch.id].Begin(*hit, touch.position);
    return;
  }
  const auto press = presses.find(touch.id);
  if (press == presses.end()) return;
  press->second.Move(touch.position);
  // The press leaves the map before End runs, so it is gone whatever the widgets do in answer.
  if (touch.IsOver()) presses.extract(press).mapped().End(touch.position, touch.phase == TouchPhase::Canceled);
}

void HandleWheel() {
  const float notches = Input::Wheel().y - Input::Wheel().x;
  const Object* hit = notches != 0 ? HitTest(Input::MousePosition()) : nullptr;
  if (ScrollView* scroll = hit ? hit->GetInParent<ScrollView>() : nullptr) scroll->Wheel(notches);
}

void Type(const Input::Keystroke& stroke) {
  TextInput* input = TextInput::Focused();
  if (!input) return;
  if (stroke.key == "RETURN") {
    TextInput::SetFocused(nullptr);
  } else if (stroke.key == "BACKSPACE") {
    input->Backspace();
  } else if (!stroke.text.empty()) {
    input->Type(stroke.text);
  }
}

}  // namespace

// Fingers and keystrokes in the order they came, so that a tap sees every key typed before it, and a quick burst of
// keys loses none.
void HandleInput() {
  const std::span<const Input::Keystroke> strokes = Input::Keystrokes();
  auto stroke = strokes.begin();
  const auto typeUntil = [&](std::uint64_t arrival) {
    // A key that arrives at the same moment as a touch is typed after it.
    for (; stroke != strokes.end() && stroke->arrival < arrival; ++stroke)
      Log::Guarded("interface", [&] { Type(*stroke); });
  };
  std::vector<const Touch*> touches;
  for (const Touch& touch : Input::Touches()) {
    if (!touch.fromKey) touches.push_back(&touch);
  }
  std::ranges::stable_sort(touches, {}, &Touch::arrival);
  for (const Touch* touch : touches) {
    typeUntil(touch->arrival);
    Log::Guarded("interface", [&] { HandleTouch(*touch); });
  }
  typeUntil(UINT64_MAX);
  const bool typing = TextInput::Focused() != nullptr;
  if (Input::IsTyping() != typing) Input::SetTyping(typing);
  Log::Guarded("interface", HandleWheel);
}

Ref<Object> HitTest(Vec2 pixels) { return TopmostAt(ShownNodes(), pixels); }

}  // namespace vellora::ui
