/*
 * Lends out hint markers and takes them back by tile. Spawn places a marker and stamps it with the
 * spawn index of its tile, which DespawnByIndex later matches to return the hints of that tile.
 * Bind supplies the template that Init and Spawn both use, so it comes first.
 */
#include "game/run/road/high_jump_hint_pool.h"

#include "engine/core/binder.h"

namespace vellora {

void HighJumpHintModel::Config(Vec3 position, Quat rotation, int indexSegment) {
  _currentIndexSegment = indexSegment;
  Owner().SetPosition(position);
  Owner().SetRotation(rotation);
  // Shown only once it is in place.
  SetActive(true);
}

void HighJumpHintPool::Bind(Binder& bind) {
  bind.RequiredField("hint", _highJumpHintModel);
  _hints.Read(bind);
}

void HighJumpHintPool::OnCreated() { _this = this; }

void HighJumpHintPool::Init() { _hints.Prewarm(Owner(), _highJumpHintModel); }

HighJumpHintModel& HighJumpHintPool::Spawn(Vec3 position, Quat rotation, int segmentIndex) {
  HighJumpHintModel& hint = _hints.Take(Owner(), _highJumpHintModel);
  hint.Config(position, rotation, segmentIndex);
  return hint;
}

void HighJumpHintPool::Despwawn(HighJumpHintModel* hint) { _hints.PutBack(hint); }

void HighJumpHintPool::ResetPool() {
  _hints.PutBackIf([](const HighJumpHintModel&) { return true; });
}

void HighJumpHintPool::DespawnByIndex(int segmentIndex) {
  _hints.PutBackIf([&](const HighJumpHintModel& hint) { return hint._currentIndexSegment == segmentIndex; });
}

float HighJumpHintPool::GetFirstHint() const {
  // The z is relative to the hint's parent, not to the world.
  return _hints.active.empty() ? 0 : _hints.active.front()->Owner().LocalPosition().z;
}

}  // namespace vellora
