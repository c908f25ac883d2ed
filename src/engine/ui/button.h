// Turns a tap on its rectangle into a click, and shows that it is pressed or disabled.
#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/widget.h"

namespace vellora::ui {

class Image;
class Text;

class Button : public Widget {
 public:
  Signal<> onClick;
  Signal<> onDown;
  Signal<> onUp;  // follows every `onDown`, wherever the press ends
  Signal<Vec2> onDrag;

  void Bind(Binder& bind) override;
  void OnDisabled() override;
  void Arrange() override;
  void Adjust(Look& look) const override;
  bool BlocksTaps() const override { return true; }

  // When false the button looks disabled and ignores taps.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // When false it ignores taps but keeps its look, as while its screen slides.
  void SetClickable(bool clickable) { _clickable = clickable; }
  // Whether a tap that reaches it would click, counting the groups around it.
  bool Responds() const;
  bool Pressed() const { return _pressed; }

  Text& Label() const;
  Image& Face() const;
  void SetText(std::string text);

  // Driven by the pointer router, for the innermost button under a press only.
  void Press();
  void Release(bool click);

 private:
  std::function<void()> _clickHandler, _downHandler, _upHandler;
  bool _interactable = true;
  bool _clickable = true;
  bool _feedback = true;
  bool _pressed = false;
  float _depth = 0;  // eases towards 1 while pressed
};

}  // namespace vellora::ui
