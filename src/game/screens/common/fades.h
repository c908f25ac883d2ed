// The fades and slides that many screens share. They work on an object's fade group and run in real time.
#pragma once

#include <functional>

#include "engine/core/tween.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

ui::Group& GroupOf(Target object);
void SetAlpha(Target object, float alpha);
// Lets the object and all under it take touches, or lets touches fall through them.
void SetTakesTouches(Target object, bool takes);
void PlaceAt(Target object, float x, float y);
void PlaceAtX(Target object, float x);
void PlaceAtY(Target object, float y);
Tween FadeTo(Target object, float alpha, float seconds);

// The rest replace whatever tweens the object was playing.

// Activates the object at alpha 0 and fades it in.
void FadeIn(Target object, float seconds, std::function<void()> done = {});
// Fades the object out from where it is, then deactivates it.
void FadeOut(Target object, float seconds, std::function<void()> done = {});

// Activates a panel at (0, 0), fully visible.
void ShowAtRest(Target panel);
// Activates a panel at `fromX` and brings it to x 0 while it fades in.
void SlideIn(Target panel, float fromX, float seconds = 0.75f, std::function<void()> done = {});
// Moves a panel to `toX` while it fades out, then deactivates it.
void SlideOut(Target panel, float toX, float seconds = 0.5f, std::function<void()> done = {});

// Shows a button and lets it be pressed, or hides it.
void OfferButton(ui::Button& button, bool offer);

}  // namespace vellora
