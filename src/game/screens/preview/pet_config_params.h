// What the game knows of each pet beside its design row: its model, its avatar and how it follows the runner.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vellora {

struct PetConfigParams {
  struct PetConfig {
    enum class TypePet { Fly, Ground };

    std::string _avarName;
    TypePet _type = TypePet::Fly;
    Vec3 _startPos{0.0f};
    std::string _model;  // the path of the pet's template
  };

  static PetConfigParams Load(std::string_view path);

  std::vector<PetConfig> _ListConfigs;  // by pet
};

}  // namespace vellora
