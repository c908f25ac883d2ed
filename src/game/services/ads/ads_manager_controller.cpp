/*
 * Stands between the game and the ad adapter: it shows an ad at once if one is loaded, or else
 * requests one and waits for it in a routine. InitAds creates the adapter and must run before a
 * load is requested; until then the readiness queries answer false. Waiting for a pop-up covers
 * the screen, while waiting for a video does not. When the wait ends with no ad, onTimeOut is
 * called rather than onFail.
 */
#include "game/services/ads/ads_manager_controller.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/screens/loading/loading_mini.h"
#include "game/services/ads/other_networks.h"
#include "game/services/kept_instance.h"
#include "platform/services.h"

namespace vellora::Lumo::Engine {
namespace {

constexpr float kLoadSeconds = 10.0f;
constexpr float kOverlayAlpha = 0.9f;

}  // namespace

void AdsManagerController::OnCreated() {
  PublishOrDestroy(Instance, *this);
  engineAds = Owner().Get<EngineAdsController>();
  audienceAds = Owner().Get<AudienceNetAdsController>();
}

void AdsManagerController::InitAds() {
  // The adapter is kept even if Initialize throws, so later calls still find an object and simply
  // see no ad ready.
  _admobController = Object::Create("AdmobAdsController", &Owner()).Add<AdmobAdsController>();
  try {
    _admobController->Initialize();
  } catch (const std::exception& error) {
    Log::Warning("The game goes on without ads: {}", error.what());
  }
}

bool AdsManagerController::IsHaveAdsPopup() const {
  return _admobController && (_admobController->IsInterstitialReady() || _admobController->IsVideoInterstitialReady());
}

void AdsManagerController::ShowAdsPopup(AdAction onComplete, AdAction onFail, const AdAction&) {
  if (!IsHaveAdsPopup()) return;
  // A plain interstitial is preferred; the rewarded kind is the fallback.
  if (_admobController->IsInterstitialReady()) {
    _admobController->ShowInterstitial(std::move(onComplete), std::move(onFail));
  } else {
    _admobController->ShowVideoInterstitial(std::move(onComplete), std::move(onFail));
  }
}

void AdsManagerController::LoadAdsPopup() { _admobController->LoadAdsPopup(); }

void AdsManagerController::LoadAdsPopup(AdAction onTimeOut, AdAction onComplete, AdAction onFail, const AdAction&) {
  if (IsHaveAdsPopup()) return ShowAdsPopup(std::move(onComplete), std::move(onFail));
  Start(WaitForPopup(std::move(onTimeOut), std::move(onComplete), std::move(onFail)));
}

// In real time, because the game may stand still behind whatever asked for the ad.
Routine AdsManagerController::WaitUntilLoaded(bool (AdmobAdsController::*isLoaded)() const) {
  // Returns without waiting if the ad is already loaded. At half a second a frame it would give up
  // after 20 frames, when timeOut reaches 10.
  for (timeOut = 0.0f; timeOut < kLoadSeconds && !(*_admobController.*isLoaded)(); timeOut += Time::RealDelta()) {
    co_await NextFrame();
  }
}

// The callbacks are taken by value because the routine outlives the call that started it;
// references could dangle after the first co_await.
Routine AdsManagerController::WaitForPopup(AdAction onTimeOut, AdAction onComplete, AdAction onFail) {
  LoadingMini::Instance->SetInLoading(kOverlayAlpha);
  LoadAdsPopup();
  // The wait watches just the plain interstitial, but the check below accepts both kinds. A
  // rewarded one that loaded alone is therefore shown once the ten seconds are up.
  co_await WaitUntilLoaded(&AdmobAdsController::IsInterstitialReady);
  co_await LoadingMini::Uncover();
  if (IsHaveAdsPopup()) {
    ShowAdsPopup(std::move(onComplete), std::move(onFail));
  } else if (onTimeOut) {
    onTimeOut();
  }
}

bool AdsManagerController::HasVideoAds() const { return _admobController && _admobController->IsRewardVideoReady(); }

void AdsManagerController::LoadVideoAds(AdAction onTimeOut, AdValidated onValidated, AdAction onFail, const AdAction&,
                                        int) {
  // Clears the mark of the previous ad first, so that IsCloseAds answers for this request.
  SetCloseAds();
  if (HasVideoAds()) return ShowRewardVideoAds(std::move(onValidated), onFail);
  // A loaded video is played even offline, as that was checked first. Without an onFail the
  // offline case goes on to the wait and ends in onTimeOut.
  if (onFail && !platform::HasNetwork()) return onFail();
  Start(WaitForVideo(std::move(onTimeOut), std::move(onValidated), std::move(onFail)));
}

Routine AdsManagerController::WaitForVideo(AdAction onTimeOut, AdValidated onValidated, AdAction onFail) {
  _admobController->LoadAdsVideoReward();
  co_await WaitUntilLoaded(&AdmobAdsController::IsRewardVideoReady);
  if (HasVideoAds()) {
    ShowRewardVideoAds(std::move(onValidated), onFail);
  } else if (onTimeOut) {
    onTimeOut();
  }
}

void AdsManagerController::ShowRewardVideoAds(AdValidated onValidated, const AdAction& onFail) {
  try {
    // Once the adapter has the callback, a failed showing is reported through it as (0, false).
    // onFail covers a video that is not ready and an exception.
    if (HasVideoAds()) return _admobController->ShowRewardVideo(std::move(onValidated));
  } catch (const std::exception& error) {
    Log::Warning("A video could not be shown: {}", error.what());
  }
  if (onFail) onFail();
}

bool AdsManagerController::IsCloseAds() const { return _admobController && _admobController->IsCloseAds(); }

void AdsManagerController::SetCloseAds() {
  if (_admobController) _admobController->SetClose();
}

void AdsManagerController::MarkAdsClosed() {
  // Sets the mark alone and calls no callback, unlike ForceCloseAds, which also ends a pending
  // video.
  if (_admobController) _admobController->_isCloseAds = true;
}

void AdsManagerController::ForceCloseAds() {
  if (_admobController) _admobController->ForceCloseRewardAds();
}

bool AdsManagerController::HasAudienceIntertitialVideo() const {
  return audienceAds && audienceAds->IsInterstitialReady();
}

void AdsManagerController::ShowAudienceRewardVideo(const AdValidated&, const AdAction& onFail) {
  if (onFail) onFail();
}

}  // namespace vellora::Lumo::Engine
