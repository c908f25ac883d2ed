// The advertising facade: pop-up ads after runs, and rewarded videos.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/services/ads/ad_callbacks.h"
#include "game/services/ads/admob_ads_controller.h"

namespace vellora {

class AudienceNetAdsController;
class EngineAdsController;

namespace Lumo::Engine {

class AdsManagerController : public Component {
 public:
  static inline Ref<AdsManagerController> Instance;

  void InitAds();

  bool IsHaveAdsPopup() const;
  // With no ad ready this does nothing and calls nothing: ask IsHaveAdsPopup first.
  void ShowAdsPopup(AdAction onComplete, AdAction onFail, const AdAction& onRandAds = {});
  void LoadAdsPopup();
  void LoadAdsPopup(AdAction onTimeOut, AdAction onComplete, AdAction onFail, const AdAction& onRandAds = {});

  bool HasVideoAds() const;
  // Shows a rewarded video, waiting up to ten seconds for one to load.
  void LoadVideoAds(AdAction onTimeOut, AdValidated onValidated, AdAction onFail, const AdAction& onRandAds = {},
                    int typeAdsShowing = 0);
  void ShowRewardVideoAds(AdValidated onValidated, const AdAction& onFail);

  bool IsCloseAds() const;
  // Forgets that an ad has closed, ahead of the next one.
  void SetCloseAds();
  // Says that the request for an ad is over, whether or not one was shown.
  void MarkAdsClosed();
  void ForceCloseAds();
  Ref<AdmobAdsController> GetAdsMob() const { return _admobController; }

  // The other networks never have an ad.
  bool HasEngineVideo() const { return false; }
  bool HasTapdaqVideo() const { return false; }
  bool HasEngineIntertitialVideo() const { return false; }
  bool HasAudienceRewardVideo() const { return false; }
  bool EnableAudienceNet() const { return false; }
  bool HasAudienceIntertitialVideo() const;
  void ShowEngineVideoAds(const AdValidated&, const AdAction&) {}
  void ShowEngineInterstitialVideo(const AdAction&, const AdAction&) {}
  void ShowAudienceRewardVideo(const AdValidated& onValidated, const AdAction& onFail);

  void OnCreated() override;

  Ref<AdmobAdsController> _admobController;
  Ref<EngineAdsController> engineAds;
  Ref<AudienceNetAdsController> audienceAds;
  std::string reward_placement_id = "newrewardedvideo";

 private:
  Routine WaitUntilLoaded(bool (AdmobAdsController::*isLoaded)() const);
  Routine WaitForPopup(AdAction onTimeOut, AdAction onComplete, AdAction onFail);
  Routine WaitForVideo(AdAction onTimeOut, AdValidated onValidated, AdAction onFail);

  float timeOut = 0.0f;
};

}  // namespace Lumo::Engine

using Lumo::Engine::AdsManagerController;

}  // namespace vellora
