/*
 * Keeps a fixed stock of particle bursts, spawned once at the start, and replays them on demand. A
 * burst's own active flag marks it as in use: AddPartical takes the first inactive one, and a
 * timer switches it off three seconds later, which frees it. Each burst played also makes the
 * counter swell.
 */
#include "game/run/pickups/coin_eating_effect_manager.h"

#include <algorithm>

#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "engine/render/particles.h"
#include "game/run/pickups/effect_coin_add.h"

namespace vellora {
namespace {

constexpr float kBurstSeconds = 3;

}  // namespace

void CoinEatingEffectManager::Bind(Binder& bind) {
  bind.RequiredField("burst", Model);
  bind.Field("cached", Cached);
}

void CoinEatingEffectManager::OnCreated() { _this = this; }

void CoinEatingEffectManager::OnStarted() {
  for (int i = 0; i < Cached; ++i) {
    Object& burst = Templates::Spawn(Model, &Owner());
    burst.SetLocalPosition(Vec3(0));
    const auto particles = burst.GetAllInChildren<Particles>();
    listModel.push_back({burst, {particles.begin(), particles.end()}, {}});
  }
  Respawn();
}

void CoinEatingEffectManager::Respawn() {
  for (const ModelDetail& burst : listModel) {
    burst.Parent->SetActive(false);
    // A timer left running would cut short a burst that is played again soon after the respawn.
    burst.currentCoroutine.Stop();
  }
}

void CoinEatingEffectManager::AddPartical() {
  const auto burst =
      std::ranges::find_if(listModel, [](const ModelDetail& one) { return !one.Parent->IsActiveSelf(); });
  if (burst == listModel.end()) return;

  burst->Parent->SetActive(true);
  for (const auto& particles : burst->listPartical) particles->Restart();
  burst->currentCoroutine = After(kBurstSeconds, [object = burst->Parent] { object->SetActive(false); });
  EffectCoinAdd::_this->BeginAnim();
}

}  // namespace vellora
