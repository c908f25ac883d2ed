// How each relic looks, in relic order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vellora {

class RenderTexture;

// Models, materials, effects and pictures go by name.
struct RelicStruct {
  std::string _relicName;
  int _characterID = 0;
  std::string _mesh;
  std::string _material;
  std::shared_ptr<RenderTexture> _texture;
  std::string _partical;
  Colour _particalTint{1, 1, 1, 1};
  std::string _icon;
  std::string _iconGray;
  std::string _name;  // its lettering
  Vec3 _pos{0};       // in front of its camera
};

struct RelicParams {
  static RelicParams Load(std::string_view path);

  std::vector<RelicStruct> _listParams;
};

}  // namespace vellora
