/*
 * Gives the services' screens their common life: they fade in, hold the back key, and fade out
 * before their owner is destroyed. Derived screens hook in through OnDismiss and Close.
 */
#include "platform/local/screens/service_screen.h"

#include "engine/core/binder.h"
#include "engine/core/component_types.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/ui/group.h"
#include "platform/local/screens/ad_placard.h"
#include "platform/local/screens/sign_in_form.h"
#include "platform/local/screens/standings_screen.h"
#include "platform/services.h"

namespace vellora::platform {
namespace {

constexpr float kFadeSeconds = 0.18f;

}  // namespace

void ServiceScreen::Bind(Binder& bind) { bind.Action("OnDismiss", &ServiceScreen::OnDismiss); }

void ServiceScreen::OnCreated() {
  Owner().KeepAcrossScenes();
  _backKeyClaim = Input::ClaimBackKey([self = Ref(this)] {
    if (self) self->OnDismiss();
  });
  ui::Group& group = Owner().Require<ui::Group>();
  group.SetAlpha(0.05f);  // Not quite clear, so that it swallows taps from its first frame.
  Tween::Fade(&group, 1.0f, kFadeSeconds);
}

void ServiceScreen::OnDestroyed() { Input::ReleaseBackKey(_backKeyClaim); }

bool ServiceScreen::Close() {
  // Only the first call gets past this line. Callers rely on it to run their closing callbacks
  // once, however often the player dismisses.
  if (std::exchange(_closing, true)) return false;
  ui::Group& group = Owner().Require<ui::Group>();
  group.SetInteractable(false);
  Tween::KillAll(this);
  // The screen lives on for the length of the fade and may still get frames, which is why derived
  // screens ask IsClosing first.
  Tween::Fade(&group, 0.0f, kFadeSeconds).OnComplete([this] { Owner().Destroy(); });
  return true;
}

void RegisterPlatformTypes() {
  ComponentTypes::Add<AdPlacard>("AdPlacard");
  ComponentTypes::Add<SignInForm>("SignInForm");
  ComponentTypes::Add<StandingsScreen>("StandingsScreen");
}

}  // namespace vellora::platform
