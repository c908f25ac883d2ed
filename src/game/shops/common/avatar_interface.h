// One cell of the character strip or the pet strip.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class Sprite;

class AvatarInterface : public Component {
 public:
  // Where the cell of `index` is in `cells`, or -1.
  static int PositionIn(const std::vector<Ref<AvatarInterface>>& cells, int index);

  void Init(int index, const std::string& name, std::function<void()> onClick);
  void SetAvatar(const Sprite* sprite);
  void SetOwned(bool owned);
  void ShowShards(const std::string& count, float progress);

  int _index = 0;  // the character or the pet
  Ref<Object> fillprocess, cursor, readyImg, newImg;

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Image> _img, fillShardImg;
  Ref<Object> _lock;
  Ref<ui::Text> txtShard;
};

}  // namespace vellora
