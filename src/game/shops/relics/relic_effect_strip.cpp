/*
 * Runs icons that fade in, blink and fade out for relics at work. A strip holds the icons and
 * steps them in UpdateEffect; RelicEffectCoin's AddEffect decides by type and state what becomes
 * of an icon. A relic type's number serves as the index into RelicHudObject's looks and cameras,
 * so those have to be set up before.
 */
#include "game/shops/relics/relic_effect_strip.h"

#include "engine/core/binder.h"
#include "engine/core/clock.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"
#include "game/shops/relics/alpha_steps.h"
#include "game/shops/relics/hud_reli_camera.h"
#include "game/shops/relics/relic_hud_object.h"

namespace vellora {
namespace {

constexpr float kDimmest = 0.5f;
constexpr float kBlinkStep = 0.01f;
constexpr double kIconSeconds = 2;

}  // namespace

void RelicEffectItems::Bind(Binder& bind) {
  bind.Sibling(_alpha);
  bind.Sibling(_icon);
}

void RelicEffectItems::Init(typeRelic type) {
  _type = type;
  _icon->SetSprite(RelicHudObject::_this->_listRelic().at(static_cast<int>(type))._icon);
  _alpha->SetAlpha(0);
  _state = State::FadingIn;
  _dimming = true;
  timeWaite = Clock::Now();
  SetActive(true);
}

void RelicEffectItems::UpdateEffcet() {
  if (_state == State::FadingIn) {
    if (StepAlpha(*_alpha, 1)) _state = State::Blinking;
  } else if (_state == State::Blinking) {
    PulseAlpha(*_alpha, _dimming, kDimmest, kBlinkStep);
    // Counted from Init, so the fade-in uses up part of the two seconds.
    if ((Clock::Now() - timeWaite).TotalSeconds() > kIconSeconds) _state = State::FadingOut;
  } else if (_state == State::FadingOut && StepAlpha(*_alpha, 0)) {
    SetActive(false);
    // The relic's camera goes off together with its icon.
    RelicHudObject::_this->listHudRelic.at(static_cast<int>(_type))->SetActive(false);
    _state = State::Finished;
  }
}

void RelicEffectStrip::Bind(Binder& bind) { bind.RequiredField("icon", _item); }

void RelicEffectStrip::UpdateEffect() {
  for (const Ref<RelicEffectItems>& icon : _listEffect) icon->UpdateEffcet();
}

void RelicEffectCoin::AddEffect(RelicEffectItems::typeRelic type) {
  const auto known = std::ranges::find(_listEffect, type, [](const auto& icon) { return icon->_type; });
  if (known == _listEffect.end()) {
    _listEffect.emplace_back(Templates::Spawn<RelicEffectItems>(_item, &Owner()))->Init(type);
  } else if (RelicEffectItems& icon = **known; icon._state == RelicEffectItems::State::Finished) {
    icon.Owner().Destroy();
    _listEffect.erase(known);
  } else {
    icon.Init(type);
    // Init has set the alpha to 0 and started a fade-in. Full alpha avoids a visible dip, and the
    // next step finds the goal reached and goes on to blinking.
    icon._alpha->SetAlpha(1);
  }
}

}  // namespace vellora
