// The Head Start and Double Score switches of the boost selection.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class HudActivePower : public Component {
 public:
  void LoadActivePower(bool playEvent);
  void LoadDoubleScore(int active, bool playEvent);
  void LoadHeadStart(int active, bool playEvent);
  void OnButtonHeadStart();
  void OnButtonDoubleScore();

 protected:
  void Bind(Binder& bind) override;

 private:
  struct Toggle {
    Ref<Object> button, tick;
    Ref<ui::Image> icon;
    Ref<ui::Text> count;
    std::string spriteLock, spriteActive;  // the pictures for off and on

    void Show(int active, int held) const;
  };

  Toggle _headStart, _doubleScore;
  Ref<Object> _animHint;
  bool _playEvent = false;
};

}  // namespace vellora
