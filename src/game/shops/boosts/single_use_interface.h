// The card of one boost, which offers one of it, or five for the price of four. The dialog makes the sale.
#pragma once

#include "engine/core/component.h"
#include "game/screens/common/widgets_fwd.h"

namespace vellora {

class SingleUseInterface : public Component {
 public:
  // Also the row of the design's Single_Use sheet.
  enum class TypeSingleUse { Life_Stone, Chest, Timeshifft, CoinMagnet, DoubleScore, HeadStart };

  static constexpr int numMulti = 5;

  void LoadInfo();
  void OnClickButton() { Offer(1); }
  void OnClickBuyMulti() { Offer(numMulti); }

  TypeSingleUse _type = TypeSingleUse::Life_Stone;

 protected:
  void Bind(Binder& bind) override;
  void OnStarted() override { LoadInfo(); }

 private:
  double PriceOf(int count) const;
  void Offer(int count);

  Ref<ui::Text> _strName, _strDescrip, _strValue, _strPrice, _strPriceMulti;
};

}  // namespace vellora
