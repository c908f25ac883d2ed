// The free gift on its timer: it counts down, and then pays for a watched video.
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "game/rewards/widgets/side_widget.h"

namespace vellora {

class HudFreeGift : public SideWidget {
 public:
  void ConfigValue() override;
  void CompleteViewAds();
  void CancelViewAds();

  void Bind(Binder& bind) override;

 private:
  std::optional<HudController::TypeAppear> OwnPopup() const override { return HudController::TypeAppear::Free_Gift; }
  void ShowGift();
  void Dim(bool dimmed) const;
  bool Tick();
  void BecomeCollectable();
  void OnButtonOpen();

  Ref<Object> _rectOpenNow, _rectBackIn, _partical, _rectCoin, _rectStar;
  Ref<ui::Text> _timeBack, _valueCoin, _valueStar, _title;
  Ref<ui::Image> _chest, _iconCoin, _iconStar;
  std::string _freeCoin, _freeGift;
  Colour _color = kWhite;
  TimeSpan _timeCoolDown;
};

}  // namespace vellora
