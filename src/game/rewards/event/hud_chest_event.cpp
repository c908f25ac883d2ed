/*
 * Slides the chest strip in from the left edge and back out. Init gives the chests their locked
 * pictures and then runs InEvent; OutEvent slides and fades the strip, and switches it off when
 * the fade ends.
 */
#include "game/rewards/event/hud_chest_event.h"

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "engine/ui/widgets.h"
#include "game/foundation/util/device_specific.h"

namespace vellora {
namespace {

constexpr float kHiddenX = -120;
constexpr float kSlide = 0.5f;
const Vec2 kBesideNotch{66, 50};

}  // namespace

void HudChestEvent::Bind(Binder& bind) {
  bind.Child("strip", _rect);
  bind.Children("strip", _chests);
  bind.RequiredField("lockedPictures", _lockedPictures);
}

void HudChestEvent::Init() {
  // at() throws when the binding supplies fewer pictures than the strip has chests.
  for (std::size_t i = 0; i < _chests.size(); ++i) _chests[i]->SetSprite(_lockedPictures.at(i));
  InEvent();
}

void HudChestEvent::InEvent() {
  const bool notch = DeviceSpecific::IphoneX();
  // A fade still pending from OutEvent would otherwise switch the strip off after its return.
  Tween::KillAll(_rect);
  _rect->SetActive(true);
  // OutEvent leaves the alpha at 0.
  _rect->SetAlpha(1);
  _rect->Owner().SetLocalX(kHiddenX);
  if (notch) _rect->Owner().SetLocalY(kBesideNotch.y);
  Tween::LocalMoveX(_rect, notch ? kBesideNotch.x : 0, kSlide).Ease(Ease::InOutQuad);
}

void HudChestEvent::OutEvent() {
  if (!_rect->IsActiveSelf()) return;
  Tween::KillAll(_rect);
  _rect->SetAlpha(1);
  _rect->Owner().SetLocalX(0);
  Tween::LocalMoveX(_rect, kHiddenX, kSlide).Ease(Ease::InOutQuad);
  Tween::Fade(_rect, 0, kSlide).Ease(Ease::InOutQuad).OnComplete([this] { _rect->SetActive(false); });
}

}  // namespace vellora
