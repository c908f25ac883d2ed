/*
 * Places, fades and slides objects, with the opacity kept in each object's ui::Group. The slides
 * build on FadeIn and FadeOut, which begin by killing the object's tweens, so a slide has to add
 * its move after that call.
 */
#include "game/screens/common/fades.h"

#include "engine/core/tween.h"
#include "engine/ui/widgets.h"

namespace vellora {

ui::Group& GroupOf(Target object) { return object->Require<ui::Group>(); }

void SetAlpha(Target object, float alpha) { GroupOf(object).SetAlpha(alpha); }

void SetTakesTouches(Target object, bool takes) { GroupOf(object).SetTakesTaps(takes); }

void PlaceAt(Target object, float x, float y) { object->SetLocalPosition({x, y, 0}); }

void PlaceAtX(Target object, float x) { object->SetLocalX(x); }

void PlaceAtY(Target object, float y) { object->SetLocalY(y); }

Tween FadeTo(Target object, float alpha, float seconds) { return Tween::Fade(&GroupOf(object), alpha, seconds); }

void FadeIn(Target object, float seconds, std::function<void()> done) {
  Tween::KillAll(object);
  object->SetActive(true);
  SetAlpha(object, 0);
  const Tween fade = FadeTo(object, 1, seconds);
  // Calling an empty std::function would throw, so a callback is attached only when there is one.
  if (done) fade.OnComplete(std::move(done));
}

void FadeOut(Target object, float seconds, std::function<void()> done) {
  Tween::KillAll(object);
  FadeTo(object, 0, seconds).OnComplete([faded = &*object, done = std::move(done)] {
    // Deactivation comes before `done`, so the callback may show the object again.
    faded->SetActive(false);
    if (done) done();
  });
}

void ShowAtRest(Target panel) {
  Tween::KillAll(panel);
  panel->SetActive(true);
  PlaceAt(panel, 0, 0);
  SetAlpha(panel, 1);
}

void SlideIn(Target panel, float fromX, float seconds, std::function<void()> done) {
  FadeIn(panel, seconds, std::move(done));
  // Safe to place after FadeIn, which leaves x alone; the move then starts from here.
  PlaceAtX(panel, fromX);
  Tween::LocalMoveX(panel, 0, seconds).Ease(Ease::OutQuart);
}

void SlideOut(Target panel, float toX, float seconds, std::function<void()> done) {
  FadeOut(panel, seconds, std::move(done));
  Tween::LocalMoveX(panel, toX, seconds).Ease(Ease::OutQuart);
}

void OfferButton(ui::Button& button, bool offer) {
  button.SetActive(offer);
  button.SetClickable(offer);
  // When the button is hidden, its interactable state stays as it was.
  if (offer) button.SetInteractable(true);
}

}  // namespace vellora
