// Shows one reward of a promotion pack in whichever of the children "icon", "amount" and "explanation" it has.
#pragma once

#include "game/screens/common/widgets_fwd.h"
#include "game/shops/promotions/promotion_config.h"

namespace vellora {

class Sprite;

class RewardView : public Component {
 public:
  // Null for a kind that has no picture.
  static const Sprite* SpriteOf(int kind);
  static bool IsKnown(int kind);
  // Coins and stars need no explaining.
  static bool IsCurrency(int kind);

  void Show(PromotionConfig::Reward reward);

  Ref<ui::Image> icon;
  Ref<ui::Text> amount;

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<Object> _explanation;
  Ref<ui::Text> _label, _uses;
  bool _breaksLine = false;
};

}  // namespace vellora
