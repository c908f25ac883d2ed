/*
 * Press and Release hold the pressed state and tell handlers and signals of it; Arrange eases
 * _depth after that state, and Adjust turns _depth into a smaller, tinted look. A click comes only
 * from a Release that asks for one and ends an accepted Press.
 */
#include "engine/ui/button.h"

#include "engine/core/binder.h"
#include "engine/core/time.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vellora::ui {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kPressedInset = 5;  // units, so that a wide card does not shrink further than a small button
constexpr float kMostShrink = 0.1f;
const Colour kPressedTint(0.86f, 0.86f, 0.9f, 1);
const Colour kDisabledTint(0.85f, 0.85f, 0.85f, 0.7f);

}  // namespace

void Button::Bind(Binder& bind) {
  bind.Handler("onClick", _clickHandler);
  bind.Handler("onDown", _downHandler);
  bind.Handler("onUp", _upHandler);
  bind.Field("enabled", _interactable);
  bind.Field("feedback", _feedback);
}

void Button::OnDisabled() {
  // Ends a press under way without a click, so that its onUp still comes.
  Release(false);
  _depth = 0;
}

void Button::Arrange() { _depth = MoveTowards(_depth, _pressed ? 1 : 0, Time::RealDelta() / kPressSeconds); }

void Button::Adjust(Look& look) const {
  if (!_feedback) return;
  if (!_interactable) {
    look.grey = true;
    look.tint *= kDisabledTint;
  }
  if (_depth <= 0) return;
  const Box box = GetRect().LocalBox();
  // At full depth a longer side of 200 shrinks by 10 / 200 = 0.05; one of 50 would give 0.2, so
  // the cap of 0.1 holds.
  const float shrink = std::min(2 * kPressedInset / std::max(box.Size().x, box.Size().y), kMostShrink) * _depth;
  // Moving by centre * shrink while scaling by 1 - shrink leaves the centre where it was.
  look.placement = look.placement * Placement::From(box.Centre() * shrink, 0, Vec2(1 - shrink));
  look.tint *= Lerp(kWhite, kPressedTint, _depth);
}

bool Button::Responds() const {
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    const Group* group = object->Get<Group>();
    if (group && !group->Interactable()) return false;
  }
  return IsRunning() && _interactable && _clickable;
}

Text& Button::Label() const { return Owner().Require<Text>(); }

Image& Button::Face() const { return Owner().Require<Image>(); }

void Button::SetText(std::string text) { Label().SetText(std::move(text)); }

void Button::Press() {
  if (_pressed || !Responds()) return;
  _pressed = true;
  if (_downHandler) _downHandler();
  onDown();
}

void Button::Release(bool click) {
  // Cleared before the handlers run, so a Release from inside one, as when it disables the button,
  // returns at once and onUp is not sent twice.
  if (!std::exchange(_pressed, false)) return;
  if (_upHandler) _upHandler();
  onUp();
  // Asked again after the up handlers, as they may have switched off the button or a group around
  // it.
  if (!click || !Responds()) return;
  if (_clickHandler) _clickHandler();
  onClick();
}

}  // namespace vellora::ui
