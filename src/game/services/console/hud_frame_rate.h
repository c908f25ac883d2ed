// Shows the frames drawn each second in the text on its object, if there is one.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace vellora {

namespace ui {
class Text;
}

class HudFrameRate : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnStarted() override;

  std::string fps;

 private:
  void Sample();

  float frequency = 1.0f;
  Ref<ui::Text> DebugStr;
  std::int64_t _lastFrame = 0;
  double _lastTime = 0.0;
};

}  // namespace vellora
