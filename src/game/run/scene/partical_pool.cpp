/*
 * Keeps a fixed number of particle systems and plays them through timed routines. OnStarted
 * gathers the entries and calls Respawn to hide them; Play shows one, waits out its duration and
 * hides it again.
 */
#include "game/run/scene/partical_pool.h"

#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "engine/render/particles.h"

namespace vellora {

void ParticalPool::Bind(Binder& bind) {
  bind.RequiredField("model", _model);
  bind.Field("Cached", Cached);
}

void ParticalPool::OnStarted() {
  for (int i = 0; i < Cached; ++i) {
    // Existing children are used first: with Cached at 4 and two children, two more are spawned.
    Object& entry = i < Owner().ChildCount() ? Owner().Child(i) : Templates::Spawn(_model, &Owner());
    _listPartical.push_back({entry.Require<Particles>()});
  }
  Respawn();
}

void ParticalPool::Respawn() {
  for (const Entry& entry : _listPartical) entry._partical->SetActive(false);
}

Routine ParticalPool::Play(Ref<Particles> particles, float delay, float linger) {
  if (delay > 0.0f) co_await Seconds(delay);
  particles->SetActive(true);
  particles->Play();
  co_await Seconds(particles->Duration() + linger);
  particles->SetActive(false);
}

void ParticalPool::Replace(Entry& entry, Routine routine) {
  // Otherwise the old routine could hide the particles in the middle of the new one.
  Stop(entry._playing);
  entry._playing = Start(std::move(routine));
}

void PlacedParticalPool::AddPartical(const Vec3& position) {
  for (Entry& entry : _listPartical) {
    // An active entry is still playing. When all are, the request is dropped.
    if (entry._partical->IsActiveSelf()) continue;
    entry._partical->Owner().SetPosition(position);
    return Replace(entry, Play(entry._partical, 0.0f, 0.0f));
  }
}

}  // namespace vellora
