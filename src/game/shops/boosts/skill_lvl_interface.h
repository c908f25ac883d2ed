// One level of a power-up's row: reached, next to buy, or still out of reach.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class SkillLvlInterface : public Component {
 public:
  void ShowReached(int level, bool isLast);
  void ShowNext(int price);
  void ShowLater(bool isLast);

 protected:
  void Bind(Binder& bind) override;

 private:
  enum class Stage { Reached, Next, Later };

  void Show(Stage stage, const std::string& caption, float fontSize);

  Ref<ui::Button> _btLVL;
  Ref<ui::Text> _strText;
  Ref<Object> _icon, _lock, _rectCoin, _strUpgrade, _line;
};

}  // namespace vellora
