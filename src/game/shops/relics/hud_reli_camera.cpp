/*
 * Dresses a small stage with one relic's model and particles and points its camera at a texture.
 * InitRelicHud settles whether the relic is active, loads the model if the relic has changed and
 * sets what depends on that state. StarEffecct runs a routine that swings the camera's bloom until
 * StopEffect, which OnDisabled also calls, ends it.
 */
#include "game/shops/relics/hud_reli_camera.h"

#include "engine/core/binder.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "game/foundation/save/save_game.h"
#include "game/shops/relics/relic_hud_object.h"

namespace vellora {
namespace {

constexpr float kAnimationSpeed = 0.25f;
constexpr float kGlowPeaks[] = {1.5f, 0.5f};
constexpr float kGlowSeconds = 0.5f;

// Writes the new state into the save data. Progress is a fraction, so 0.99 leaves a locked relic
// as it is and 1 activates it.
bool Promote(int relic) {
  using State = SaveGame::Relic::StateRelic;
  State& state = SaveGame::Data()._listRelic.at(relic)._state;
  if (state == State::Relic_Complete || SaveGame::_this->GetPercentRelicQuest(relic) >= 1) state = State::Relic_Active;
  return state == State::Relic_Active;
}

}  // namespace

void HudReliCamera::Bind(Binder& bind) {
  bind.Sibling(_camera);
  bind.Child("model", _meshRender);
  bind.Child("model", _animator);
  bind.Child("sparks", _particale);
}

void HudReliCamera::InitRelicHud(int relic, bool setindex) {
  SetActive(false);
  if (setindex) _index = relic;
  const bool active = Promote(relic);
  const RelicStruct& look = RelicHudObject::_this->_listRelic().at(relic);
  // The model is loaded again only for another relic; the settings below depend on the active
  // state and are renewed on each call.
  if (relic != _staged) Stage(relic);
  _meshRender->material = Material::Find(active ? look._material : RelicHudObject::_this->_materialGray);
  _animator->speed = active ? kAnimationSpeed : 0;
  _particale->SetActive(active);
  _camera->target = look._texture;
  SetActive(active);
}

void HudReliCamera::Stage(int relic) {
  const RelicStruct& look = RelicHudObject::_this->_listRelic().at(relic);
  _staged = relic;
  Owner().SetName(look._relicName);
  _meshRender->Load(look._mesh);
  _meshRender->Owner().SetLocalPosition(look._pos);
  if (_animator->Has("idle")) _animator->Restart("idle");
  _particale->Load(look._partical);
  _particale->tint = look._particalTint;
  _particale->Owner().SetLocalPosition(look._pos);
}

void HudReliCamera::StarEffecct() {
  // InitRelicHud turns the particles on only for an active relic, so others get no glow.
  if (!_particale->IsActive()) return;
  StopEffect();
  _glow = Start(Glow());
}

void HudReliCamera::StopEffect() {
  // The routine goes first, since it would otherwise start further tweens after the kill.
  _glow.Stop();
  Tween::KillAll(this);
  UpdateValue(0);
}

void HudReliCamera::UpdateValue(float intensity) { _camera->bloom = intensity; }

Routine HudReliCamera::Glow() {
  while (true) {
    for (const float peak : kGlowPeaks) {
      // Starts from the present bloom: 0 to 1.5 in the first half second, down to 0.5 in the next,
      // then up again. The wait below equals the tween's length, so that they follow one another.
      Tween::Value(this, _camera->bloom, peak, kGlowSeconds, std::bind_front(&HudReliCamera::UpdateValue, this));
      co_await Seconds(kGlowSeconds);
    }
  }
}

}  // namespace vellora
