/*
 * Scales its owner to the height that the canvas leaves for it, between half and full size.
 */
#include "game/screens/common/fit_to_room.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/binder.h"
#include "engine/ui/canvas.h"

namespace vellora {
namespace {

constexpr float kSmallest = 0.5f;

}  // namespace

void FitToRoom::Bind(Binder& bind) { bind.RequiredField("room", _room); }

float FitToRoom::ScaleFor(float room, float canvasHeight) {
  // A room that is not set keeps full size and avoids dividing by 0.
  if (room <= 0) return 1;
  const float lost = Screen::kReferenceHeight - canvasHeight;
  // A room of 1000 that loses 200 gives 0.8.
  return std::clamp((room - lost) / room, kSmallest, 1.0f);
}

void FitToRoom::Fit() {
  const ui::Canvas* canvas = Owner().GetInParent<ui::Canvas>();
  if (!canvas) return;
  const float scale = ScaleFor(_room, canvas->Area().Size().y);
  if (Owner().LocalScale().x != scale) Owner().SetLocalScale(scale);
}

}  // namespace vellora
