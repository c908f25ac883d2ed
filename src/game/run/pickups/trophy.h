// A pickup on the road: a star, a coin magnet, a chest or a shard.
#pragma once

#include "engine/core/component.h"
#include "game/run/pickups/item_config.h"

namespace vellora {

class Trophy : public Component {
 public:
  enum class Phase { OnRoad, Taken, Done };

  void Bind(Binder& bind) override;

  void Init(const ItemDetail& item, int characterIndex, Vec3 position, int segmentIndex);
  // The runner has touched it: it flies over and is credited on arrival.
  void OnTakeTrophy();

  int CharacterIndex = -1;
  int SegmentIndex = 0;  // the spawn index of its tile
  Phase State = Phase::OnRoad;
  ItemDetail _items;

 private:
  static Routine Fly(Ref<Trophy> self);
  void Arrive();

  Ref<Object> _model, _starGL, _starGLEnd;
};

}  // namespace vellora
