/*
 * Plays a press-and-spread animation that restarts itself from the completion callback of its
 * longest tween. Enabling the component starts the cycle, and disabling it kills the tweens, which
 * breaks the chain.
 */
#include "game/screens/hud/anim_hint.h"

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/screens/common/fades.h"

namespace vellora {
namespace {

constexpr float kPress = 0.5f;
constexpr float kPressedScale = 0.8f;
constexpr float kSpreadFrom = 0.3f, kSpread = 0.7f;
constexpr float kSpreadScale = 1.3f;
constexpr float kFadeFrom = 0.4f, kFade = 0.4f;

}  // namespace

void AnimHint::Bind(Binder& bind) {
  bind.Child("circle", _circle);
  bind.Child("hand", _hand);
}

void AnimHint::OnEnabled() { PlayCycle(); }

void AnimHint::OnDisabled() {
  Tween::KillAll(_circle);
  Tween::KillAll(_hand);
}

void AnimHint::PlayCycle() {
  SetAlpha(_circle, 1);
  _circle->SetLocalScale(0.0f);
  Tween::Scale(_hand, kPressedScale, kPress).Ease(Ease::InQuart);
  Tween::Scale(_hand, 1.0f, kPress).Ease(Ease::OutQuart).Delay(kPress);
  FadeTo(_circle, 0, kFade).Ease(Ease::InQuart).Delay(kFadeFrom);
  // The spread ends at 0.3 + 0.7 = 1.0 s, just as the hand is back at full size (0.5 + 0.5), so
  // the next cycle starts from rest.
  Tween::Scale(_circle, kSpreadScale, kSpread).Delay(kSpreadFrom).OnComplete([this] { PlayCycle(); });
}

}  // namespace vellora
