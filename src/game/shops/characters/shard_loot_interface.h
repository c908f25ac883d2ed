// A row of the result screen: the shards of one character that a run brought in.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class ShardLootInterface : public Component {
 public:
  void LoadShard(int character, int count);

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Image> _avt;
  Ref<ui::Text> _num;
};

}  // namespace vellora
