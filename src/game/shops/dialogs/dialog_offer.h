// The dialog panel that shows what a promotion pack holds and how long it lasts.
#pragma once

#include <string>

#include "game/screens/common/countdown_label.h"
#include "game/screens/dialog/dialog_interface.h"
#include "game/shops/promotions/promotion_config.h"

namespace vellora {

class RewardView;

class DialogOffer : public DialogInterface {
 public:
  static std::string GetNamePromotion(Promotion pack);

  void Init(Promotion pack);
  // Init calls this once; a later change of the remaining time has to be passed in by a caller.
  void UpdateTimeCoolDown(TimeSpan remaining) { _countdown.Show(remaining); }

  // Set by Init and read by the methods that fill the panel. None leaves every variant hidden.
  Promotion _typePromo = Promotion::None;

 protected:
  void Bind(Binder& bind) override;

 private:
  void ShowVariant();
  void ShowMainRewards(Object& variant) const;
  void ShowBestSeller();
  void ShowBoostPack();
  void ShowBonus();

  CountdownLabel _countdown;
  Ref<Object> _bestSeller, _promotion, _collectorPack, _removeAds, _shardCharPack;
  Ref<Object> _lineBonus, _worthRect;
  Ref<RewardView> _bonus;
  Ref<ui::Text> _characterName;
  Ref<ui::Image> _characterAvatar, _shardImg, _rectReward;
  // Which of the pack's bonuses to show, as picked by BonusSlotFor. It belongs to _typePromo, so
  // the two must change together.
  int _indexBonus = 0;
};

}  // namespace vellora
