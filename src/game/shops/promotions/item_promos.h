// The cards of the promos tab: a pack's name, what it holds and how long it lasts. A tap opens the offer dialog.
#pragma once

#include <vector>

#include "game/screens/common/countdown_label.h"
#include "game/shops/promotions/promotion_config.h"

namespace vellora {

class RewardView;
class Sprite;

class ItemPromos : public Component {
 public:
  static const Sprite* GetSpriteItem(int kind);

  virtual void Init(Promotion pack);
  void UpdateTimeCoolDown(TimeSpan remaining) { _countdown.Show(remaining); }
  void OnButtonBuy();

  Promotion _typePromo = Promotion::None;

 protected:
  void Bind(Binder& bind) override;

  std::vector<Ref<RewardView>> _rewards;  // the main rewards, as many as this kind of card shows

 private:
  CountdownLabel _countdown;
  Ref<ui::Text> _namePack, _discount;
  Ref<Object> _rectWorth;
};

// These three differ in their layouts alone.
class PromosBestSeller : public ItemPromos {};
class PromosBoostsPack : public ItemPromos {};
class PromosCollector : public ItemPromos {};

class PromosRemove : public ItemPromos {
 public:
  void Init(Promotion pack) override;
};

}  // namespace vellora
