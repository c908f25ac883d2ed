#include "game/run/character/effect_trick_shot.h"

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

namespace vellora {
namespace {

constexpr float kPopFrom = 0.4f;
constexpr float kPopTime = 0.3f;
constexpr float kHoldTime = 0.7f;
constexpr float kLeaveTime = 0.4f;
constexpr float kLeaveRise = 56;

}  // namespace

void EffectTrickShot::Bind(Binder& bind) {
  bind.Child("banner", _banner);
  bind.Child("text", Text);
}

void EffectTrickShot::OnCreated() { _this = this; }

// The pop's zoom is drawn in half doublings: from a half, through the square root of a half, to the whole.
void EffectTrickShot::Rehearse() { ui::Rehearse(_banner->Owner(), {0.5f, 0.7071f, 1.0f}); }

void EffectTrickShot::PlayAnim(const std::string& text) {
  Text->SetText(text);
  Tween::KillAll(_banner);
  Object& banner = _banner->Owner();
  banner.SetActive(false);  // so that its sparkles burst again
  banner.SetActive(true);
  banner.SetLocalY(0);
  banner.SetLocalScale(kPopFrom);
  _banner->SetAlpha(1);

  // It floats away as its points are added to the score.
  Tween::Scale(banner, 1, kPopTime).Ease(Ease::OutBack);
  Tween::LocalMoveY(banner, kLeaveRise, kLeaveTime).Delay(kPopTime + kHoldTime).Ease(Ease::InQuad);
  Tween::Fade(_banner, 0, kLeaveTime).Delay(kPopTime + kHoldTime).OnComplete([this] { _banner->SetActive(false); });
}

}  // namespace vellora
