// Turns its object about the vertical for ever. Far cheaper than a clip, for what there are hundreds of.
#pragma once

#include "engine/core/component.h"

namespace vellora {

class Spinner : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void OnFrame() override;

 private:
  float _speed = 90;  // degrees a second
  float _ripple = 0;  // degrees a unit of distance, which makes a wave run along a row
  float _angle = 0;
};

}  // namespace vellora
