// A developer's pop-up with a button for each call of the advertising facade.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/services/ads/ad_callbacks.h"

namespace vellora {

class HudTestAds : public Component {
 public:
  static inline Ref<HudTestAds> instance;

  void OpenPopup();
  void ClosePopup();
  void OnClearDebug();
  void PrintfDebug(const std::string& text);

  void CheckIntertitial();
  void ShowIntertitial();
  void CheckReward();
  void ShowReward();
  void ShowEngineReward();
  void ShowTapDaqReward();
  void ShowAudienceReward();
  void ShowEngineInterstitialVideo();
  void ShowAudienceIntertital() {}
  void ShowTapdaqIntertitial() {}
  void ShowTapdaqVideoInterstitial() {}
  void LauchTapdaqDebug() {}

  void Bind(Binder& bind) override;
  void OnCreated() override;

 private:
  AdAction Prints(std::string line);
  AdValidated PrintsReward();

  Ref<Object> rect;
  std::string debugtxt;  // The template of a printed line.
};

}  // namespace vellora
