// Scatters small pictures from its rectangle: glitter around a reward, confetti over a result.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/ui/graphic.h"

namespace vellora {
class Sprite;
}

namespace vellora::ui {

class Sparkles : public Graphic {
 public:
  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void Arrange() override;
  void Paint(Painter& painter) override;

  void Burst(int count);

 private:
  struct Spark {
    Vec2 position, velocity;
    Colour colour;
    float size, angle, spin, age;
  };

  const Sprite* _sprite = nullptr;
  Colour _from{1, 1, 1, 1};
  Colour _to{1, 1, 1, 1};
  float _rate = 8;
  int _burst = 0;
  float _life = 1.2f;
  float _speed = 30;
  float _gravity = 0;
  float _size = 24;
  float _owed = 0;
  std::vector<Spark> _sparks;
  RandomStream _random;
};

}  // namespace vellora::ui
