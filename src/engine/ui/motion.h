// Endless idle motion. It changes only how an object is drawn, so it never fights with a tween or moves a tap target.
#pragma once

#include "engine/ui/widget.h"

namespace vellora::ui {

class Motion : public Widget {
 public:
  void Bind(Binder& bind) override;
  void Arrange() override;
  void Adjust(Look& look) const override;

 private:
  float _spin = 0;
  float _pulse = 0;
  float _bob = 0;
  float _sway = 0;
  float _blink = 0;
  float _period = 2;
  double _time = 0;
};

}  // namespace vellora::ui
