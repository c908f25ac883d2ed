// A ribbon through a list of points, turned towards the camera.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/registry.h"

namespace vellora {

class QuadBatch;

class Line : public Registered<Line> {
 public:
  void Bind(Binder& bind) override;

  void AddQuads(QuadBatch& batch) const;

  std::vector<Vec3> points;
  bool worldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Colour startColour{1.0f, 1.0f, 1.0f, 1.0f};
  Colour endColour{1.0f, 1.0f, 1.0f, 1.0f};
  Blend blend = Blend::Alpha;
};

}  // namespace vellora
