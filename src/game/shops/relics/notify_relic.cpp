/*
 * Keeps a pulsing badge with the number of relics recently reported to it. Init adds a relic or
 * renews its time, and UpdateRelicActive, run once a frame, carries the badge from hidden through
 * fading in, shown and fading out. Entries expire only while the badge is shown, and the last one
 * to go starts the fade-out. NotifyRelic holds two such badges and resets and steps them together.
 */
#include "game/shops/relics/notify_relic.h"

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/core/tween.h"
#include "engine/ui/text.h"
#include "game/shops/relics/alpha_steps.h"

namespace vellora {
namespace {

constexpr float kDimmest = 0.2f;
constexpr float kPulseStep = 0.015f;
constexpr double kEntrySeconds = 1;
constexpr float kZoomSeconds = 0.15f;
const Vec3 kZoom(1.2f, 1.25f, 1);

}  // namespace

void NotifyEff::Bind(Binder& bind) {
  bind.Child("badge", _canvas);
  bind.Child("count", _textNumber);
}

void NotifyEff::Reset() {
  _listRelic.clear();
  _state = State::Hidden;
  _canvas->SetAlpha(0);
  _canvas->SetActive(false);
}

void NotifyEff::Init(typeRelic type) {
  if (_state == State::Hidden) _state = State::FadingIn;
  _canvas->SetActive(true);
  // Asked before the entry is added, or a new relic would look like an old one.
  _hasZoom = !HasRelic(type);
  if (_hasZoom) _listRelic.push_back({type});
  // The entry exists by now, old or just added, so the search finds it; an old one gets its full
  // second again.
  std::ranges::find(_listRelic, type, &ListRelicNotify::_type)->_timeWaite = Clock::Now();
}

bool NotifyEff::HasRelic(typeRelic type) const { return std::ranges::count(_listRelic, type, &ListRelicNotify::_type); }

void NotifyEff::RemoveRelic(typeRelic type) {
  std::erase_if(_listRelic, [type](const ListRelicNotify& entry) { return entry._type == type; });
}

void NotifyEff::UpdateRelicActive() {
  if (_state == State::FadingIn) {
    if (StepAlpha(*_canvas, 1)) _state = State::Shown;
  } else if (_state == State::Shown) {
    // At 0.015 a step, the way from 1 down to 0.2 takes 54 frames.
    PulseAlpha(*_canvas, _dimming, kDimmest, kPulseStep);
    Expire();
    if (_listRelic.empty()) _state = State::FadingOut;
  } else if (_state == State::FadingOut && StepAlpha(*_canvas, 0)) {
    _canvas->SetActive(false);
    _state = State::Hidden;
  }
  _textNumber->SetText(std::to_string(_listRelic.size()));
}

// The entry that moves into a removed one's place waits for the next step, so the count runs down instead of jumping.
void NotifyEff::Expire() {
  for (size_t i = 0; i < _listRelic.size(); ++i) {
    if ((Clock::Now() - _listRelic[i]._timeWaite).TotalSeconds() > kEntrySeconds) RemoveRelic(_listRelic[i]._type);
  }
}

// Waits for the fade-in to finish, then grows the badge for 0.15 seconds and shrinks it back in as
// long.
Routine NotifyEff::ZoomEffect() {
  while (_canvas->Alpha() < 1) co_await NextFrame();
  Tween::Scale(this, kZoom, kZoomSeconds);
  co_await Seconds(kZoomSeconds);
  Tween::Scale(this, 1.0f, kZoomSeconds);
  co_await Seconds(kZoomSeconds);
}

void NotifyRelic::Bind(Binder& bind) {
  bind.Child("left", _notifyLeft);
  bind.Child("right", _notifyRight);
}

void NotifyRelic::OnStarted() {
  _notifyLeft->Reset();
  _notifyRight->Reset();
}

void NotifyRelic::UpdateNotifyRelic() {
  _notifyLeft->UpdateRelicActive();
  _notifyRight->UpdateRelicActive();
}

}  // namespace vellora
