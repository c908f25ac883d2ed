// The adapter over the ad network. Every showing reports exactly one result.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/services/ads/ad_callbacks.h"
#include "platform/ad_network.h"

namespace vellora {

class AdmobAdsController : public Component {
 public:
  void Initialize();

  void LoadAdsPopup();
  bool IsInterstitialReady() const;
  bool IsVideoInterstitialReady() const;
  void ShowInterstitial(AdAction onComplete, AdAction onFail);
  void ShowVideoInterstitial(AdAction onComplete, AdAction onFail);

  void LoadAdsVideoReward();
  bool IsRewardVideoReady() const;
  void ShowRewardVideo(AdValidated onValidated);
  void ForceCloseRewardAds();

  void SetClose() { _isCloseAds = false; }
  bool IsCloseAds() const { return _isCloseAds; }
  void Destroy();

  bool _isCloseAds = false;
  bool _isInited = false;

 private:
  void ShowPopup(platform::AdKind kind, AdAction onComplete, AdAction onFail);
  void EndPopup(bool completed);
  void EndVideo(float amount, bool watched);
  Routine CloseUnlessOpened(AdAction close);
  template <class... Args>
  std::function<void(Args...)> DuringThisShowing(auto handler);

  AdAction onShowAdComplete;
  AdAction onShowAdFail;
  AdValidated _OnRewardVideoValidated;
  int _showing = 0;  // Counts showings, so that a late event of an abandoned one is told apart.
  RoutineHandle _forcedClose;
};

}  // namespace vellora
