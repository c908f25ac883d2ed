#include "game/run/road/return_to_pool.h"

#include "engine/core/binder.h"
#include "engine/core/tween.h"
#include "game/run/road/road_pool_manager.h"

namespace vellora {

void ReturnToPool::Bind(Binder& bind) {
  bind.Field("delay", _delayReturn);
  bind.Field("shrinkTime", timeEffect);
}

void ReturnToPool::OnEnabled() { Start(ShrinkAndReturn()); }

Routine ReturnToPool::ShrinkAndReturn() {
  co_await Seconds(_delayReturn - timeEffect);
  // Unlike the wait, the shrinking goes on even if the object is hidden.
  Tween::Scale(this, 0.0f, timeEffect).Ease(Ease::Linear).OnComplete([this] {
    RoadPoolManager::instance->returnObjectToPool(&Owner());
  });
}

}  // namespace vellora
