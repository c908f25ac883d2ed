// Small components for a developer to drop into a scene. The game itself places none of them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace vellora {

namespace ui {
class Text;
}
class Line;

/// Switches a list of objects on and off, to see what each costs.
class Vellora_Debug : public Component {
 public:
  void Bind(Binder& bind) override;

  void Toogle();
  void OnAll();
  void OffAll();

 private:
  std::vector<Ref<Object>> listToDisable;
};

/// Lowers the resolution, keeping the shape of the screen.
class OptimizeController : public Component {
 public:
  static inline Ref<OptimizeController> Instance;

  void OnCreated() override { Instance = this; }
  void OnStarted() override { FactorScale = 1; }

  void InitOptimize() {}
  /// The height follows from the width.
  void ScaleScreen(int width, int height);

  float FactorScale = 1;
};

/// Draws the path of an object between one press of Space and the next.
class RunRecorder : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnFrame() override;

 private:
  Ref<Line> _lineRenderer;
  Ref<Object> _target;
  bool _isRecord = false;
  std::vector<Vec3> _path;
};

/// Shows the smoothed frame time in the top left corner.
class FPSTest : public Component {
 public:
  void OnStarted() override;
  void OnFrame() override;

 private:
  float deltaTime = 0;
  Ref<ui::Text> _label;
};

class FPSUI : public Component {
 public:
  std::string label;
  float count = 0;
};

}  // namespace vellora
