// A place on a tile where a pickup may stand.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace vellora {

enum class TypeItem { _Star_, _CoinMagnet, _Chest, _Shard };

// What a marker says. A pickup keeps a copy, as it may outlive its tile.
struct ItemDetail {
  std::string _inRoad;  // the name of the tile
  TypeItem _typeItem = TypeItem::_Star_;
  float _radius = 2;
  int _ID = 0;
};

class ItemConfig : public Component, public ItemDetail {
 public:
  using TypeItem = vellora::TypeItem;
  using enum vellora::TypeItem;

  void Bind(Binder& bind) override;
};

}  // namespace vellora
