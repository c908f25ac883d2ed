// The dialog's plain panels, and the two that host the boost widgets.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"
#include "game/screens/dialog/dialog.h"

namespace vellora {

// A description, with an icon or a second text where the layout has one.
class DialogNormal : public DialogInterface {
 public:
  void SetIcon(Dialog::TypeDialog type);

  Ref<ui::Text> _strText_1;

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Image> _icon;
  std::string _iconLock, _iconLike;
};

// Shows the step from one difficulty to the next.
class DialogChangeMode : public DialogInterface {
 public:
  void ChangeDifficult();

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<ui::Image> _iconCurrent, _iconTarget;
  Ref<ui::Text> _txtMode, _modeTarget;
  std::vector<std::string> _spriteIcon, _modeNames;  // by difficulty
};

class DialogSellectRun : public DialogInterface {
 public:
  void Init();
};

class DialogBoostBuyNew : public DialogInterface {
 public:
  void Init(int boostType);
};

}  // namespace vellora
