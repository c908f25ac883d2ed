// A sprite in the world: a halo, a marker or, laid flat, a blob shadow or a footprint.
#pragma once

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/registry.h"

namespace vellora {

class QuadBatch;
class Sprite;

class Billboard : public Registered<Billboard> {
 public:
  // The camera; the camera, but staying upright; the object's own x-y plane; the object's own x-z plane.
  enum class Facing { Camera, Upright, Object, Ground };

  void Bind(Binder& bind) override;

  void AddQuads(QuadBatch& batch) const;

  const Sprite* sprite = nullptr;
  Colour colour{1.0f, 1.0f, 1.0f, 1.0f};
  const Material* material = nullptr;  // optional; its colour multiplies this one
  Vec2 size{1.0f, 1.0f};               // times the object's scale
  Facing facing = Facing::Camera;
  Blend blend = Blend::Alpha;
  bool fog = true;
  bool celestial = false;  // lies behind all else, and sinks behind the horizon
};

}  // namespace vellora
