// Sells from 1 to 100 of a boost for stars, with arrows that repeat while they are held.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/hold_repeat.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class HudBuyBoost : public Component {
 public:
  // `boostType` is a SingleUseInterface::TypeSingleUse: Double Score or Head Start.
  void InitHud(int boostType);
  void ChangeProgress();
  void OnButtonArrowRightClick() { Step(1); }
  void OnButtonArrowLeftClick() { Step(-1); }
  void OnPointerDownArrowRightBoost();
  void OnPointerDownArrowLeftBoost();
  void OnPointerUpArrowRightBoost() { _repeat.Release(*this); }
  void OnPointerUpArrowLeftBoost() { _repeat.Release(*this); }
  void OnClickButtonBuy();

 protected:
  void Bind(Binder& bind) override;

 private:
  void Step(int by);
  int Price() const;
  bool SellsHeadStart() const;

  Ref<Object> buttonArrowRight, buttonArrowLeft, buttonBuy, buttonHeadStart, buttonDoubleScore;
  Ref<ui::Text> _quantity, _strPrice;
  int _boostBuy = 1;
  int _currentType = 0;
  HoldRepeat _repeat;
};

}  // namespace vellora
