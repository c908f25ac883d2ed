// A particle effect as content describes it. docs/rendering.md explains the attributes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"

namespace vellora {

class Sprite;

// A Vec2 is a range to draw from, unless it says otherwise.
struct Emitter {
  enum class Shape { Ball, Box, Ring };

  const Sprite* sprite = nullptr;
  Blend blend = Blend::Alpha;
  bool local = false;  // its particles move with the object
  bool flat = false;   // they lie on the ground
  bool lit = false;    // they darken with the night

  float rate = 0.0f;
  int burst = 0;
  float delay = 0.0f;

  Shape shape = Shape::Ball;
  Vec3 offset{0.0f};
  Vec3 extent{0.0f};

  Vec3 velocity{0.0f};
  Vec2 speed{0.0f};  // away from the centre
  Vec3 gravity{0.0f};
  float drag = 0.0f;

  Vec2 life{1.0f};
  Vec2 size{1.0f};
  float growth = 1.0f;   // the size at the end, as a share of the first
  float stretch = 0.0f;  // seconds of its path that a particle is drawn along
  Vec2 angle{0.0f};
  Vec2 spin{0.0f};

  Colour colour{1.0f};
  Colour otherColour{1.0f};
  Vec2 fade{0.1f, 0.5f};  // the shares of a life spent fading in and fading out
};

struct Effect {
  // "<file>/<name>". Throws for an unknown name.
  static const Effect* Find(std::string_view name);

  float duration = 1.0f;
  bool loop = false;
  bool prewarm = false;  // it begins as if it had long been playing
  std::vector<Emitter> emitters;

  float longestLife = 0.0f;
  float reach = 0.0f;  // no particle gets farther from its emitter
  bool allLocal = true;
};

}  // namespace vellora
