// The main menu's difficulty picker. Choosing an unlocked mode starts a run in it.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class HudChooesDifficult : public Component {
 public:
  static inline Ref<HudChooesDifficult> Instance;

  void Init();
  void SwitchDiffcult(int currentPlay, bool hasChange);
  void OnButtonChange(int mode);
  void PlayIn();
  void PlayOut();

 protected:
  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  struct Difficult {
    Ref<ui::Button> _button;
    Ref<Object> _icon, _mode;
    Ref<ui::Image> _lockSelect;  // the lock, or the mark of the chosen mode
  };

  void ApplyWorld();
  void ShowModes(bool show);

  std::vector<Difficult> _difficult;
  std::string _select, _clock;
};

}  // namespace vellora
