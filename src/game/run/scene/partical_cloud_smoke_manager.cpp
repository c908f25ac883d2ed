/*
 * Runs one looping routine per pooled particle system, which places it near the runner, plays it
 * and begins again. Respawn hides the pool through the base class, then starts a Drift for each
 * entry.
 */
#include "game/run/scene/partical_cloud_smoke_manager.h"

#include "engine/core/binder.h"
#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "game/run/runner/main_character.h"
#include "game/run/scene/quality_manager.h"

namespace vellora {
namespace {

bool IsAllowed() { return QualityManager::AllowsLavishEffects(Renderer::QualityLevel()); }

}  // namespace

void ParticalCloudSmokeManager::Bind(Binder& bind) {
  ParticalPool::Bind(bind);
  bind.Field("Width", Width);
  bind.Field("Height", Height);
  bind.Field("Far", Far);
  bind.Field("DeltaY", DeltaY);
}

void ParticalCloudSmokeManager::OnStarted() {
  // Fills the pool and calls the overridden Respawn, so the entries exist before the quality is
  // applied.
  ParticalPool::OnStarted();
  OnChangeQualitySetting();
}

void ParticalCloudSmokeManager::Respawn() {
  ParticalPool::Respawn();
  for (Entry& entry : _listPartical) Replace(entry, Drift(entry._partical));
}

void ParticalCloudSmokeManager::OnChangeQualitySetting() { SetActive(IsAllowed()); }

// Places the entry, unless the quality forbids it.
bool ParticalCloudSmokeManager::AddPartical(Object& entry) const {
  if (!IsAllowed()) return false;
  const Object& runner = MainCharacter::_this->Owner();
  // In the runner's own frame: by default up to 40 to either side, 0 to 80 below and 0 to 80
  // ahead.
  const Vec3 offset{Random::Range(-Width / 2, Width / 2), -DeltaY - Random::Range(0.0f, Height),
                    Random::Range(0.0f, Far)};
  entry.SetPosition(runner.Position() + runner.Rotation() * offset);
  // Takes only the runner's heading, so a tilt does not tip the wisps.
  entry.SetEuler({0.0f, runner.Euler().y, 0.0f});
  return true;
}

Routine ParticalCloudSmokeManager::Drift(Ref<Particles> particles) {
  // Quality is checked again before each round, and the routine ends once it is too low.
  while (AddPartical(particles->Owner()))
    co_await Play(particles, Random::Range(TimeStartMin, TimeStartMax), OffsetCheat);
}

}  // namespace vellora
