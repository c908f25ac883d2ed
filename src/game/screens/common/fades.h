// The fades and slides that many screens share. They work on an object's fade group, adding one where it is
// missing, run in real time, and replace whatever tween the object was playing.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

ui::Group& GroupOf(Object& object);
void SetAlpha(Object& object, float alpha);
// Lets the object and all under it take touches, or lets touches fall through them.
void SetTakesTouches(Object& object, bool takes);
void PlaceAt(Object& object, float x, float y);
void PlaceAtX(Object& object, float x);
void PlaceAtY(Object& object, float y);

// Activates the object at alpha 0 and fades it in.
void FadeIn(Object& object, float seconds, std::function<void()> done = {});
// Fades the object out from where it is, then deactivates it.
void FadeOut(Object& object, float seconds, std::function<void()> done = {});

// Activates a panel at (0, 0), fully visible.
void ShowAtRest(Object& panel);
// Activates a panel at `fromX` and brings it to x 0 while it fades in.
void SlideIn(Object& panel, float fromX, float seconds = 0.75f, std::function<void()> done = {});
// Moves a panel to `toX` while it fades out, then deactivates it.
void SlideOut(Object& panel, float toX, float seconds = 0.5f, std::function<void()> done = {});

// Shows a button and lets it be pressed, or hides it.
void OfferButton(ui::Button& button, bool offer);

}  // namespace vellora
