/*
 * Runs a countdown on a spawned placard and reports the outcome through the caller's events. The
 * timer and the player's own dismissal both end in OnDismiss, but only the timer gives the reward.
 */
#include "platform/local/screens/ad_placard.h"

#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vellora::platform {

void AdPlacard::Open(AdKind kind, int turn, AdEvents events) {
  auto& placard = Templates::Spawn<AdPlacard>("ui/services/ad_placard");
  placard._events = std::move(events);
  placard._rewarding = kind != AdKind::Interstitial;
  placard._rewardNotice->SetActive(kind == AdKind::RewardedVideo);
  // The turn wraps around: with 3 posters, turn 4 shows the one at index 1. The template needs at
  // least one poster.
  placard._posters.at(turn % placard._posters.size())->SetActive(true);
}

void AdPlacard::Bind(Binder& bind) {
  ServiceScreen::Bind(bind);
  bind.Field("seconds", _seconds);
  bind.Children("posters", _posters);
  bind.Child("rewardNotice", _rewardNotice);
  bind.Child("ring", _ring);
  bind.Child("countdown", _countdown);
}

void AdPlacard::OnFrame() {
  if (IsClosing() || !Application::HasFocus()) return;
  _elapsed += Time::RealDelta();
  const float left = std::max(_seconds - _elapsed, 0.0f);
  _ring->SetFill(left / _seconds);
  // Rounded up, so that 4.2 seconds left reads 5, and 0 shows only when the time is over.
  _countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  if (left > 0.0f) return;
  if (_rewarding && _events.rewarded) _events.rewarded(1.0f, "Reward");
  OnDismiss();
}

void AdPlacard::OnDismiss() {
  if (Close() && _events.closed) _events.closed();
}

}  // namespace vellora::platform
