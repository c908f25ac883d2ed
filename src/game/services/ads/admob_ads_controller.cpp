/*
 * Shows pop-up and rewarded ads through the platform's ad network and turns its events into the
 * callers' callbacks. A showing takes a new number, stores its callbacks, hands wrapped event
 * handlers to the network and starts a timer that ends it if the ad does not open. EndPopup and
 * EndVideo finish it: they request the next ad, take the stored callback out and call it.
 */
#include "game/services/ads/admob_ads_controller.h"

#include <utility>

#include "engine/core/log.h"
#include "game/services/remote/remote_settings.h"
#include "platform/services.h"

namespace vellora {
namespace {

using platform::AdKind;

platform::AdNetwork& Network() { return platform::Services::Get().Ads(); }

}  // namespace

void AdmobAdsController::Initialize() {
  Network().Initialise([self = Ref(this)] {
    if (self) self->_isInited = true;
  });
}

void AdmobAdsController::Destroy() { Network().Discard(AdKind::Interstitial); }

void AdmobAdsController::LoadAdsPopup() {
  Network().Load(AdKind::Interstitial, platform::Config().interstitialAdUnit);
  Network().Load(AdKind::RewardedInterstitial, platform::Config().rewardedInterstitialAdUnit);
}

bool AdmobAdsController::IsInterstitialReady() const { return Network().IsLoaded(AdKind::Interstitial); }

bool AdmobAdsController::IsVideoInterstitialReady() const { return Network().IsLoaded(AdKind::RewardedInterstitial); }

void AdmobAdsController::ShowInterstitial(AdAction onComplete, AdAction onFail) {
  ShowPopup(AdKind::Interstitial, std::move(onComplete), std::move(onFail));
}

void AdmobAdsController::ShowVideoInterstitial(AdAction onComplete, AdAction onFail) {
  ShowPopup(AdKind::RewardedInterstitial, std::move(onComplete), std::move(onFail));
}

// An event of the showing that starts now; it is ignored once another has started.
template <class... Args>
std::function<void(Args...)> AdmobAdsController::DuringThisShowing(auto handler) {
  // The number is copied when the handler is made, so _showing must be raised before this is
  // called. A close event from showing 3 that arrives during showing 4 is dropped, as is one that
  // outlives the controller.
  return [self = Ref(this), showing = _showing, handler](Args... args) {
    if (self && self->_showing == showing) handler(args...);
  };
}

void AdmobAdsController::ShowPopup(AdKind kind, AdAction onComplete, AdAction onFail) {
  if (!Network().IsLoaded(kind)) {
    if (onFail) onFail();
    return;
  }
  ++_showing;
  onShowAdComplete = std::move(onComplete);
  onShowAdFail = std::move(onFail);
  Network().Show(kind, {.opened = DuringThisShowing([this] { _forcedClose.Stop(); }),
                        .closed = DuringThisShowing([this] { EndPopup(true); }),
                        .failed = DuringThisShowing([this] { EndPopup(false); })});
  // The result screen waits for this ad, so one that never opens must fail too.
  _forcedClose = Start(CloseUnlessOpened([this] { EndPopup(false); }));
}

void AdmobAdsController::EndPopup(bool completed) {
  _forcedClose.Stop();
  _isCloseAds = true;
  // Both callbacks are taken out before either is called. A second end of the same showing then
  // finds them empty, and a callback that starts another ad does not lose the new ones.
  const AdAction onComplete = std::exchange(onShowAdComplete, {});
  const AdAction onFail = std::exchange(onShowAdFail, {});
  LoadAdsPopup();
  if (const AdAction& result = completed ? onComplete : onFail) result();
}

void AdmobAdsController::LoadAdsVideoReward() {
  Network().Load(AdKind::RewardedVideo, platform::Config().rewardedAdUnit);
}

bool AdmobAdsController::IsRewardVideoReady() const { return Network().IsLoaded(AdKind::RewardedVideo); }

void AdmobAdsController::ShowRewardVideo(AdValidated onValidated) {
  if (!IsRewardVideoReady()) {
    if (onValidated) onValidated(0.0f, false);
    return;
  }
  ++_showing;
  _OnRewardVideoValidated = std::move(onValidated);
  const auto close = [this] { ForceCloseRewardAds(); };
  // The reward settles the result at once with watched = true. The close event that follows finds
  // no callback left, so it cannot turn the result into (0, false); closing without a reward does
  // report that.
  const auto reward = [this](float amount, const std::string& type) {
    Log::Info("HandleRewardBasedVideoRewarded event received for {} {}", amount, type);
    EndVideo(amount, true);
  };
  Network().Show(AdKind::RewardedVideo, {.opened = DuringThisShowing([this] { _forcedClose.Stop(); }),
                                         .rewarded = DuringThisShowing<float, const std::string&>(reward),
                                         .closed = DuringThisShowing(close),
                                         .failed = DuringThisShowing(close)});
  _forcedClose = Start(CloseUnlessOpened(close));
}

Routine AdmobAdsController::CloseUnlessOpened(AdAction close) {
  // Counted in real time, so a paused game does not hold it up. There is no check for an opened ad
  // here: the opened event stops this routine instead.
  co_await RealSeconds(RemoteSettings::GetFloat(RemoteConfigConstant::ads_timeout));
  close();
}

void AdmobAdsController::ForceCloseRewardAds() {
  // Set before the result is reported, so a callback that asks IsCloseAds gets true.
  _isCloseAds = true;
  EndVideo(0.0f, false);
}

void AdmobAdsController::EndVideo(float amount, bool watched) {
  LoadAdsVideoReward();
  if (const AdValidated result = std::exchange(_OnRewardVideoValidated, {})) {
    _forcedClose.Stop();
    result(amount, watched);
  }
}

}  // namespace vellora
