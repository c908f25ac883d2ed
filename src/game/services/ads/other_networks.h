// The places of three further ad networks. None is connected, so none ever has an ad.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "game/services/ads/ad_callbacks.h"

namespace vellora {

// The two readiness flags start false and no method here sets them, so the checks change only when
// other code writes the public fields. The On methods pass the end of an ad to the stored
// callback, which stays stored and would run again on a second call.
class AudienceNetAdsController : public Component {
 public:
  enum class ShowResult { COMPLETE, FAIL };

  bool IsInterstitialReady() const { return isIntertitialLoaded; }
  bool IsRewardReady() const { return isRewardAdsLoaded; }

  void OnInterstitialComplete() const { Call(onIntertitialComplete); }
  void OnInterstitialFail() const { Call(onIntertitialFail); }
  void OnShowRewardComplete() const { Call(actionCallBack, ShowResult::COMPLETE); }
  void OnShowRewardError() const { Call(actionCallBack, ShowResult::FAIL); }

  std::string PLACEMENT_REWARD;
  std::string PLACEMENT_INTERTITIAL;
  bool isIntertitialLoaded = false;
  bool isRewardAdsLoaded = false;
  std::function<void(ShowResult)> actionCallBack;
  AdAction onIntertitialComplete;
  AdAction onIntertitialFail;

 private:
  // An unset callback is skipped, because calling an empty std::function throws.
  static void Call(const auto& callback, auto... arguments) {
    if (callback) callback(arguments...);
  }
};

class TapdaqAdsController : public Component {};

class EngineAdsController : public Component {
 public:
  // "-1" stands for the default id, which is none.
  void InitEngineAds() {
    // The pointers let the loop change the fields themselves; an id other than "-1" is kept.
    for (std::string* id : {&AppleID, &GoogleID}) {
      if (*id == "-1") id->clear();
    }
  }

  bool TestMode = true;
  std::string AppleID;
  std::string GoogleID;
};

}  // namespace vellora
