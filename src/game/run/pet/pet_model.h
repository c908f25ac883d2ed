// What the game knows about one pet's model: its animator and how the menus show it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

class Animator;
class Model;

class PetModel : public Component {
 public:
  Vec3 Position{0};
  Vec3 Rotation{0};
  float SpeedRotate = 0;
  Ref<Animator> _anim;
  std::vector<std::string> _listMat;  // the preview's materials; empty to keep the model's own
  Ref<Model> _render;

  void Bind(Binder& bind) override;
};

}  // namespace vellora
